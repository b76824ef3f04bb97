/*
 * Turns a QML layout into a tree of items and a matching tree of scene objects. The builder
 * creates the items, fills in templates, notes which items are hidden, and then walks the tree to
 * make an object for each element. Controls are added during that walk, toggle groups are joined
 * next and attached components come last, so that later steps find what they depend on. The root
 * stays inactive until Load has the finished tree. Roots and template instances also get a recipe,
 * which sends a clone down the same path.
 */
#include "engine/canvas/layouts.h"

#include <unordered_set>

#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/element_components.h"
#include "engine/canvas/qt/element_link.h"
#include "engine/canvas/qt/stage.h"
#include "engine/canvas/toggle.h"

namespace lf {
namespace {

// Leaves room for a view's sortingOrder between two layers.
constexpr int LayerStride = 1000;

// What an element and its clones are made from.
struct Origin {
    std::string Layout;
    QPointer<QQmlComponent> Source;
    // Where a `Template` stands, which may be an unnamed container inside the parent object's item.
    QPointer<QQuickItem> Home;
    Ref<SceneObject> HomeObject;
};

// Makes one tree of items and the scene objects that go with it.
class LayoutBuilder {
public:
    // The root is left inactive; the second value says whether the layout wants it active.
    static std::pair<SceneObject&, bool> Build(const Origin& origin, SceneObject* parent) {
        LayoutBuilder builder(origin.Layout);
        try {
            return builder.BuildRoot(origin, parent);
        } catch (const std::exception& failure) {
            // The root object is made only after the items have been created and probed, so it is
            // still null when one of those steps failed.
            if (builder._root) builder._root->Destroy();
            throw std::runtime_error(fmt::format("Layout {}: {}", origin.Layout, failure.what()));
        }
    }

private:
    explicit LayoutBuilder(std::string layout) : _layout(std::move(layout)) {}

    std::pair<SceneObject&, bool> BuildRoot(const Origin& origin, SceneObject* parent) {
        QQuickItem& item = CreateItem(*origin.Source, HolderFor(origin, parent));
        // Templates are filled before the hidden items are looked for, so that the items made from
        // them are probed too. Both come before AddElement, which writes to `visible` itself.
        FillTemplates(item);
        FindHiddenItems(item);

        const bool isNamedAfterFile = item.objectName().isEmpty() && !origin.Home;
        // "mail/MailPopupView" gives "MailPopupView". Without a slash rfind returns npos, and npos
        // + 1 wraps to 0, so the whole address is the name.
        const std::string name = isNamedAfterFile ? _layout.substr(_layout.rfind('/') + 1) : ElementName(item);
        _root = &SceneObject::Create(name, parent, false);
        MakeCloneable(*_root, origin);
        AddElement(item, *_root);

        // Both loops wait until every element has its object, because a toggle may name a group
        // that is built after it.
        for (const auto& [element, object] : _elements) JoinToggleGroup(*element, *object);
        for (const auto& [element, object] : _elements) AddAttachedComponents(*element, *object);
        return {*_root, !_hidden.contains(&item)};
    }

    QQuickItem& HolderFor(const Origin& origin, SceneObject* parent) const {
        // A clone goes back into its template's own container only under the same parent object.
        // Under another parent it goes into that parent's item, or onto the stage root when the
        // parent is no element.
        if (origin.Home && origin.HomeObject.Get() == parent) return *origin.Home;
        const auto* element = parent ? parent->GetComponent<RectTransform>() : nullptr;
        return element ? element->Item() : _stage.Root();
    }

    void FillTemplates(QQuickItem& parent) {
        // childItems() returns a copy, so items created in this loop are not visited by it.
        // Instead `item` is switched to the new one, and the call below fills the templates nested
        // inside it.
        for (QQuickItem* item : parent.childItems()) {
            if (const auto* pattern = qobject_cast<TemplateItem*>(item)) {
                if (!pattern->Source) throw std::runtime_error("a Template is empty");
                item = &CreateItem(*pattern->Source, parent);
                // Takes the template's place in the drawing order instead of lying on top of its
                // later siblings.
                item->stackAfter(pattern);
                _templateSources[item] = pattern->Source;
            }
            FillTemplates(*item);
        }
    }

    // An item's `visible` reads false under any hidden ancestor, so its own flag can only be seen under shown ones.
    void FindHiddenItems(QQuickItem& root) {
        QQuickItem* holder = root.parentItem();
        const auto moveUnnoticed = [&root](QQuickItem* parent) {
            // The root moves away only to be read and then comes back, so its signals are held
            // until it stands where it was.
            const QSignalBlocker noBindings(root);
            root.setParentItem(parent);
        };
        if (!holder->isVisible()) moveUnnoticed(&_stage.Root());
        ProbeVisibility(root);
        moveUnnoticed(holder);
    }

    // Expects every ancestor to be shown. A hidden item is shown while its children are read and
    // hidden again after: for a hidden panel with a normal button and a hidden badge, the panel
    // and the badge are noted, but not the button.
    void ProbeVisibility(QQuickItem& item) {
        const bool isHidden = !item.isVisible();
        if (isHidden) _hidden.insert(&item);
        if (item.childItems().isEmpty()) return;
        item.setVisible(true);
        for (QQuickItem* child : item.childItems()) ProbeVisibility(*child);
        item.setVisible(!isHidden);
    }

    void AddElement(QQuickItem& item, SceneObject& object) {
        auto link = std::make_unique<ElementLink>(ElementLink{&_stage, &item, _layout, object.Parent()});
        const auto* view = qobject_cast<ViewItem*>(&item);
        const bool hasLayer = view && view->SortingLayer != ViewItem::Inherit;
        // A view with its own sorting layer is lifted out of its container onto the stage root,
        // while its scene object stays below the parent object.
        link->IsTopLevel = hasLayer || item.parentItem() == &_stage.Root();
        link->IsShown = object.IsActive() && !link->IsTopLevel;
        if (!link->IsShown) item.setVisible(false);
        if (link->IsTopLevel) {
            item.setParentItem(&_stage.Root());
            // Order 5 in layer 2 gives z 2005. An order of 1000 or more would reach into the next
            // layer.
            item.setZ((hasLayer ? view->SortingLayer : ViewItem::Hud) * LayerStride + (view ? view->SortingOrder : 0));
        }

        object.AddComponent<RectTransform>(std::move(link));
        AddControl(item, object);
        AddElementsInside(item, object);
        // Children first, so that a component's constructor finds those below it.
        _elements.emplace_back(&item, &object);
    }

    void AddElementsInside(QQuickItem& container, SceneObject& parent) {
        // The copy that childItems() returns also keeps the loop steady when AddElement moves a
        // view to the stage root.
        for (QQuickItem* item : container.childItems()) {
            const auto source = _templateSources.find(item);
            const bool isFromTemplate = source != _templateSources.end();
            if (!isFromTemplate && !IsElement(*item)) {
                // Decoration gets no object, so elements inside it become children of the nearest
                // object above.
                AddElementsInside(*item, parent);
                continue;
            }
            // What code cannot address is always active, and its `visible` is left to the layout's bindings.
            const bool ownsFlag = isFromTemplate || !item->objectName().isEmpty() || qobject_cast<ViewItem*>(item);
            // A hidden item named "Badge" starts as an inactive object. The same item without a
            // name starts active and keeps its own `visible`.
            auto& object = SceneObject::Create(ElementName(*item), &parent, !ownsFlag || !_hidden.contains(item));
            if (isFromTemplate) MakeCloneable(object, {_layout, source->second, &container, parent});
            AddElement(*item, object);
        }
    }

    void JoinToggleGroup(QQuickItem& item, SceneObject& object) const {
        const auto* toggle = qobject_cast<ToggleItem*>(&item);
        if (!toggle || !toggle->Grouped) return;
        // A group named by the toggle wins over the one around it. With neither, the toggle stays
        // on its own.
        const QQuickItem* group = toggle->Group ? toggle->Group : Enclosing<ToggleGroupItem>(item);
        if (const RectTransform* element = group ? _stage.ElementOf(*group) : nullptr) {
            object.RequireComponent<Toggle>().SetGroup(&element->Object().RequireComponent<ToggleGroup>());
        }
    }

    static void MakeCloneable(SceneObject& object, const Origin& origin) {
        // The recipe holds its own copy of the origin, since the builder is gone by the time it
        // runs. A clone passes through Build as well and so can be cloned in turn; it is handed
        // over inactive, without the layout's wish.
        object.SetRecipe([origin](SceneObject* parent) -> SceneObject& { return Build(origin, parent).first; });
    }

    Stage& _stage = Stage::Current();
    std::string _layout;
    SceneObject* _root = nullptr;
    std::unordered_map<const QQuickItem*, QQmlComponent*> _templateSources;
    std::unordered_set<const QQuickItem*> _hidden;
    std::vector<std::pair<QQuickItem*, SceneObject*>> _elements;
};

class Layout : public Component {
public:
    explicit Layout(const Props& props) { Layouts::Load(props.at("address").get<std::string>(), &Object()); }
};

}  // namespace

SceneObject& Layouts::Load(std::string_view address, SceneObject* parent) {
    const auto [root, isActive] =
        LayoutBuilder::Build({std::string(address), &Stage::Current().Layout(address)}, parent);
    root.SetActive(isActive);
    return root;
}

void Layouts::Register(ComponentRegistry& registry) {
    registry.Add("Layout", [](SceneObject& object, const Props& props) -> Component& {
        return object.AddComponent<Layout>(props);
    });
}

}  // namespace lf
