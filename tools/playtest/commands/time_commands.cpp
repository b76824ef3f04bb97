/*
 * Adds the commands that deal with time. Waiting runs the game frame by frame, clock shifts the
 * date without running a frame, and restart closes the game and launches it anew.
 */
#include "playtest/script.h"

namespace lf::playtest {
namespace {

void Wait(Driver& driver, Words& words, std::ostream&) { driver.Wait(words.NextNumber()); }

void Until(Driver& driver, Words& words, std::ostream&) { driver.WaitFor(words.Rest()); }

void Clock(Driver& driver, Words& words, std::ostream&) { driver.ShiftClock(words.NextNumber()); }

// Without a number the game restarts with no time passed in between.
void Restart(Driver& driver, Words& words, std::ostream&) { driver.Restart(words.IsEmpty() ? 0 : words.NextNumber()); }

}  // namespace

void AddTimeCommands(CommandTable& table) {
    table["wait"] = {"SECONDS", "lets the game run", Wait};
    table["until"] = {"PATH", "lets it run until something shows, for a minute at most", Until};
    table["clock"] = {"+SECONDS|-SECONDS", "moves the local date and time only", Clock};
    table["restart"] = {"[SECONDS]", "quits, and starts again that much later", Restart};
}

}  // namespace lf::playtest
