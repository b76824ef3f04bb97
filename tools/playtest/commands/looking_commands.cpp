/*
 * Adds the commands that show what is on the screen. Listings go to the output stream, screenshots
 * to a file and label faults to the log. Preview is the exception that changes the scene, and it
 * runs a frame afterwards.
 */
#include <ostream>

#include <fmt/format.h>

#include "engine/canvas/inspector.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layouts.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "playtest/script.h"

namespace lf::playtest {
namespace {

// Keeps each entry of a listing on one line, even when a label's text has line breaks.
std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

void Controls(Driver&, Words&, std::ostream& out) {
    for (const Selectable* control : Inspector::ReachableControls()) {
        out << Inspector::UniquePath(control->Object()) << '\t' << OneLine(Inspector::TextIn(control->Object()))
            << '\n';
    }
}

// Indents by two spaces a level, so depth 3 starts after 6. A hidden object is named, but its
// components and children are left out.
void PrintTree(const SceneObject& object, int depth, std::ostream& out) {
    out << std::string(2 * depth, ' ') << object.Name();
    if (!object.IsActive()) {
        out << " (hidden)\n";
        return;
    }
    for (const Component* component : object.GetComponents<Component>()) {
        if (const auto* rectangle = dynamic_cast<const RectTransform*>(component)) {
            const Rect area = rectangle->WorldRect();
            // Size first, then the corner with the smallest coordinates, in whole units: "200x80
            // at 440,900".
            out << fmt::format(" {:.0f}x{:.0f} at {:.0f},{:.0f}", area.Size().x, area.Size().y, area.Min.x, area.Min.y);
        } else if (const auto* label = dynamic_cast<const Label*>(component)) {
            out << " \"" << OneLine(label->Text()) << '"';
        } else {
            // typeid on the dereferenced pointer gives the component's actual class, not
            // Component.
            out << " <" << TypeName(typeid(*component)) << '>';
        }
    }
    out << '\n';
    for (const SceneObject* child : object.Children()) PrintTree(*child, depth + 1, out);
}

void Tree(Driver& driver, Words& words, std::ostream& out) {
    // Without a path the walk starts at every root. With one, Find throws unless exactly one
    // visible object matches, and that object becomes a list of one so that both cases share the
    // loop.
    for (const SceneObject* root : words.IsEmpty() ? Scenes::Roots() : std::vector{&driver.Find(words.Rest())}) {
        PrintTree(*root, 0, out);
    }
}

void Text(Driver& driver, Words& words, std::ostream& out) { out << driver.TextOf(words.Rest()) << '\n'; }

void Shot(Driver& driver, Words& words, std::ostream&) { driver.Shot(words.Rest()); }

void Labels(Driver&, Words&, std::ostream&) {
    // Logged as errors and not printed, so that the Driver's log subscription records them too.
    for (const std::string& fault : Inspector::LabelFaults()) Log::Error(fault);
}

void Preview(Driver& driver, Words& words, std::ostream&) {
    Layouts::Load(words.Rest()).Show();
    driver.Step();
}

}  // namespace

void AddLookingCommands(CommandTable& table) {
    table["controls"] = {"", "prints the path and text of what can be tapped now", Controls};
    table["tree"] = {"[PATH]", "prints the scene objects", Tree};
    table["text"] = {"PATH", "prints what an element reads", Text};
    table["shot"] = {"FILE.png", "saves a screenshot", Shot};
    table["labels"] = {"", "logs an error for each label that spills, is cut off or lacks an argument", Labels};
    table["preview"] = {"LAYOUT", "shows a layout such as hud/PlayerView, without its presenter", Preview};
}

}  // namespace lf::playtest
