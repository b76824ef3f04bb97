/*
 * Looks at the scene as a player would: which objects can be seen, touched and read. Paths are
 * resolved step by step among visible objects, and UniquePath builds on that search to name an
 * object so that FindVisible finds it alone. Touch checks lay the stage out, then hit-test points
 * of an element. The text functions walk the QML items instead of the scene objects.
 */
#include "engine/canvas/inspector.h"

#include <fmt/format.h>

#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/label_item.h"
#include "engine/canvas/qt/stage.h"
#include "engine/core/spare_time.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace lf::Inspector {
namespace {

// Where in an element a finger is tried, as shares of its width and height: the middle first, the rim last.
constexpr std::array TouchShares{0.5, 0.3, 0.7, 0.12, 0.88, 0.02, 0.98};
// In the clipping frame's own units: in a frame 200 wide, text that ends at 202 passes and text
// that ends at 203 is cut off.
constexpr qreal CutTolerance = 2;

QQuickItem* ItemOf(const SceneObject& object) {
    const auto* rectangle = object.GetComponent<RectTransform>();
    return rectangle ? &rectangle->Item() : nullptr;
}

// Adds matches in tree order, parents before children, which is the order that an index in a path
// counts. An inactive object ends the search of its branch. The check for duplicates is needed
// because one start may lie below another, so that its branch is walked twice.
void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (!object.IsActiveInHierarchy()) return;
    if (object.Name() == name && IsVisible(object) && std::ranges::find(found, &object) == found.end()) {
        found.push_back(&object);
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectNamed(object.Child(i), name, found);
}

// "Slot[2]" collects every visible "Slot" below the starts and keeps the third. With only two of
// them, or with an index that is not a number, nothing matches. A step that begins with "[" is
// taken as a plain name.
std::vector<SceneObject*> MatchStep(const std::vector<SceneObject*>& starts, const QString& step) {
    const std::string name =
        (step.endsWith(']') && !step.startsWith('[') ? step.section('[', 0, 0) : step).toStdString();
    std::vector<SceneObject*> found;
    for (SceneObject* start : starts) CollectNamed(*start, name, found);
    if (ToQt(name) == step) return found;
    bool isNumber = false;
    const unsigned index = step.section('[', 1).chopped(1).toUInt(&isNumber);
    return isNumber && index < found.size() ? std::vector{found[index]} : std::vector<SceneObject*>();
}

std::string Joined(const QStringList& steps) { return steps.join('/').toStdString(); }

// Decides whether a finger that lands on `hit` counts as touching `target`. A control other than a
// list must be hit itself, so another control on top of it does not count. A list is also reached
// through the controls inside it, and a plain element, such as a label, through the selectable
// around it.
bool Reaches(const QQuickItem& target, const PointerItem& hit) {
    if (&hit == &target) return true;
    if (qobject_cast<const PointerItem*>(&target) && !qobject_cast<const ScrollItem*>(&target)) return false;
    return target.isAncestorOf(&hit) || Enclosing<SelectableItem>(target) == &hit;
}

// A hidden or fully transparent item is skipped with all its children; what lies above the
// starting item is not looked at.
template <class Visit>
void ForEachSeen(const QQuickItem& item, const Visit& visit) {
    if (!item.isVisible() || item.opacity() <= 0) return;
    visit(item);
    for (const QQuickItem* child : item.childItems()) ForEachSeen(*child, visit);
}

// Text beyond the edge of a list can be scrolled to, so from that list upward its scrolling
// direction no longer counts as cut off. The flags are set before the clip test, so that the
// list's own frame is exempt too.
bool IsCutOff(const LabelItem& label) {
    const QRectF text = label.TextBounds();
    bool scrollsSideways = false;
    bool scrollsUpright = false;
    for (const QQuickItem* frame = label.parentItem(); frame; frame = frame->parentItem()) {
        if (const auto* list = qobject_cast<const ScrollItem*>(frame)) {
            scrollsSideways |= list->Horizontal;
            scrollsUpright |= list->Vertical;
        }
        if (!frame->clip()) continue;
        const QRectF seen = label.mapRectToItem(frame, text);
        if (!scrollsSideways && std::max(-seen.left(), seen.right() - frame->width()) > CutTolerance) return true;
        if (!scrollsUpright && std::max(-seen.top(), seen.bottom() - frame->height()) > CutTolerance) return true;
    }
    return false;
}

// Items within an element have no scene object of their own, so this climbs to the nearest one
// that has.
std::string PathOf(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (const RectTransform* element = Stage::Current().ElementOf(*item)) return element->Object().Path();
    }
    return {};
}

}  // namespace

bool IsVisible(const SceneObject& object) {
    // Opacity is each item's own in Qt, so a faded-out ancestor shows up only by climbing. An
    // object without a rectangle skips the loop and need only be active.
    for (const QQuickItem* item = ItemOf(object); item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0) return false;
    }
    return object.IsActiveInHierarchy();
}

std::vector<SceneObject*> FindVisible(std::string_view path) {
    std::vector<SceneObject*> starts = Scenes::Roots();
    std::vector<SceneObject*> found;
    for (const QString& step : ToQt(path).split('/')) {
        found = MatchStep(starts, step);
        starts.clear();
        // The next step searches below every match, so "Panel/Title" finds titles at any depth
        // under any visible panel.
        for (const SceneObject* object : found) std::ranges::copy(object->Children(), std::back_inserter(starts));
    }
    return found;
}

std::string UniquePath(const SceneObject& object) {
    std::deque<const SceneObject*> line;
    for (const SceneObject* above = &object; above; above = above->Parent()) line.push_front(above);

    QStringList steps;
    for (const SceneObject* level : line) {
        steps += ToQt(level->Name());
        // Each level is numbered among the matches of the path so far: the second of two slots
        // becomes "Slot[1]".
        const auto matches = FindVisible(Joined(steps));
        if (matches.size() > 1)
            steps.back() += QString("[%1]").arg(std::ranges::find(matches, level) - matches.begin());
    }
    // The name of the closest view stays, to say where the object is.
    bool isViewNamed = false;
    // Drops each step that the path can do without, but never the last. Going from the end keeps
    // the earlier steps at the same index as their objects in `line`.
    for (qsizetype i = steps.size() - 2; i >= 0; --i) {
        if (qobject_cast<ViewItem*>(ItemOf(*line[i])) && !std::exchange(isViewNamed, true)) continue;
        QStringList shorter = steps;
        shorter.removeAt(i);
        const auto matches = FindVisible(Joined(shorter));
        // A shorter path can give an index a new meaning, so one match is not enough: it must be
        // this object.
        if (matches.size() == 1 && matches.front() == &object) steps = shorter;
    }
    return Joined(steps);
}

void ScrollIntoView(const SceneObject& element) {
    const auto* rectangle = element.GetComponent<RectTransform>();
    if (!rectangle) return;
    // Lists may be nested, so each one around the element is scrolled, the innermost first.
    for (auto* list = Enclosing<ScrollItem>(rectangle->Item()); list; list = Enclosing<ScrollItem>(*list)) {
        Stage::Current().ElementOf(*list)->Object().RequireComponent<ScrollArea>().ScrollIntoView(*rectangle);
    }
}

PointerArea* ControlAt(Vec2 point) { return Stage::Current().Pointer.AreaAt(point); }

std::optional<Vec2> TouchPoint(const SceneObject& element) {
    const QQuickItem* item = ItemOf(element);
    if (!item) return std::nullopt;
    Stage& stage = Stage::Current();
    // Sizes and places may be out of date, and both the mapping and the hit test rest on them.
    stage.LayOut(stage.Root());
    for (const qreal down : TouchShares) {
        for (const qreal across : TouchShares) {
            // For an element of 200x100 the first tries are (100, 50) and (60, 50), out of 49 at
            // most.
            const QPointF point = item->mapToItem(&stage.Root(), {across * item->width(), down * item->height()});
            const PointerItem* hit = stage.HitTest(point);
            if (hit && Reaches(*item, *hit)) return ToCanvasPoint(point);
        }
    }
    return std::nullopt;
}

std::vector<Selectable*> ReachableControls() {
    auto controls = Scenes::FindAll<Selectable>(false);
    std::erase_if(controls, [](const Selectable* control) {
        // The touch test comes last because it costs the most: a layout and up to 49 hit tests.
        return !control->AcceptsInteraction() || !IsVisible(control->Object()) || !TouchPoint(control->Object());
    });
    return controls;
}

void Draw() {
    const double start = Time::WorkSeconds();
    // The picture is thrown away; only the drawing and the time it took matter here.
    Stage::Current().Grab();
    SpareTime::Spend(Time::WorkSeconds() - start);
}

std::string TextIn(const SceneObject& element) {
    const QQuickItem* root = ItemOf(element);
    if (!root) return {};
    QStringList texts;
    ForEachSeen(*root, [&texts](const QQuickItem& item) {
        if (const auto* label = qobject_cast<const LabelItem*>(&item)) texts += label->PlainText();
        if (const auto* field = qobject_cast<const TextFieldItem*>(&item)) {
            // The text as the field displays it, which can differ from what was typed.
            texts += field->Editor->property("displayText").toString();
        }
    });
    texts.removeAll(QString());
    return texts.join(" | ").toStdString();
}

std::vector<std::string> LabelFaults() {
    Canvas::Current().LayOut();
    std::vector<std::string> faults;
    ForEachSeen(Stage::Current().Root(), [&faults](const QQuickItem& item) {
        const auto* label = qobject_cast<const LabelItem*>(&item);
        if (!label || label->Text.isEmpty()) return;
        // Looks at the raw text, and does not return, so one label can be reported here and again
        // below.
        if (label->Text.contains(u"{0}") || label->Text.contains(u"{1}")) {
            faults.push_back(fmt::format("{}: \"{}\" lacks an argument", PathOf(label), label->Text.toStdString()));
        }
        const bool spills = label->Spills();
        // A label that elides is excused from being cut off, but not from spilling.
        if (!spills && (label->Elides || !IsCutOff(*label))) return;
        faults.push_back(
            fmt::format("{}: \"{}\" {}", PathOf(label), label->PlainText().toStdString(),
                        spills ? fmt::format("spills out of {}x{}", label->width(), label->height()) : "is cut off"));
    });
    return faults;
}

}  // namespace lf::Inspector
