/*
 * Turns the words of a command into the Driver's input calls. Commands that end in numbers read
 * the path as a single word first, while tap and type hand over all the remaining words.
 */
#include "playtest/script.h"

namespace lf::playtest {
namespace {

void Tap(Driver& driver, Words& words, std::ostream&) { driver.Tap(words.Rest()); }

void Hold(Driver& driver, Words& words, std::ostream&) {
    const std::string path = words.Next();
    // The path is read in a statement of its own, because C++ does not fix the order in which a
    // call's arguments are evaluated.
    driver.Hold(path, words.NextNumber());
}

void Drag(Driver& driver, Words& words, std::ostream&) {
    const std::string path = words.Next();
    const double right = words.NextNumber();
    driver.Drag(path, {right, words.NextNumber()});
}

void Type(Driver& driver, Words& words, std::ostream&) { driver.Type(words.Rest()); }

// Enter is a typed line break, so like Type it throws when no field is being edited.
void Enter(Driver& driver, Words&, std::ostream&) { driver.Type("\n"); }

void Back(Driver& driver, Words&, std::ostream&) { driver.Back(); }

}  // namespace

void AddInputCommands(CommandTable& table) {
    table["tap"] = {"PATH", "scrolls to a control and taps it", Tap};
    table["hold"] = {"PATH SECONDS", "keeps a control pressed", Hold};
    table["drag"] = {"PATH DX DY", "drags by canvas units (1080x1920, y up)", Drag};
    table["type"] = {"TEXT", "types into the field that was tapped", Type};
    table["enter"] = {"", "presses Enter in that field", Enter};
    table["back"] = {"", "presses the back key", Back};
}

}  // namespace lf::playtest
