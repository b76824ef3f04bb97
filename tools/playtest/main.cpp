/*
 * Turns the command line into a run of one mode: Main looks up the first argument in Modes and
 * hands the rest to that mode's function. The functions parse their own options, and those that
 * play the game fill a DriverOptions through OptionsFrom. What they return, passed or not, becomes
 * the exit code. Exceptions end up in main, where a UsageError gets an exit code of its own, so
 * that a caller can tell a mistyped command from a failed run.
 */
#include <charconv>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "engine/canvas/inspector.h"
#include "engine/core/scope.h"
#include "engine/core/waits.h"
#include "game/command_line.h"
#include "playtest/bot/bot.h"
#include "playtest/kill/keep_saving.h"
#include "playtest/kill/kill_test.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "playtest/tour/tour.h"
#include "playtest/validate/validate.h"

namespace lf::playtest {
namespace {

constexpr int UsageExitCode = 2;

using Arguments = std::span<const std::string>;

// Shared by modes that accept different options; what was not given keeps its default, and without
// --data-dir the driver makes a temporary folder.
DriverOptions OptionsFrom(const CommandLine& commandLine) {
    DriverOptions options;
    options.Language = commandLine.Value("--language").value_or(options.Language);
    options.Game.Engine.DataFolder = commandLine.Value("--data-dir").value_or("");
    options.Game.ServerUrl = commandLine.Value("--server").value_or("");
    options.Game.FirstScene = commandLine.Value("--scene").value_or(options.Game.FirstScene);
    if (options.Game.FirstScene == "none") options.Game.FirstScene.clear();
    if (const auto seed = commandLine.Value("--seed")) {
        const auto [end, error] = std::from_chars(seed->data(), seed->data() + seed->size(), options.Game.Engine.Seed);
        // from_chars stops without an error at the first character that is no digit: "12x" gives
        // 12, with end at the x. Only an end at the string's closing null means that all of it was
        // read.
        if (error != std::errc() || *end != '\0') throw UsageError("--seed needs a whole number");
    }
    return options;
}

bool Run(Arguments arguments) {
    const CommandLine commandLine(arguments, {"--data-dir", "--seed", "--language", "--server", "--scene"});
    if (commandLine.Operands().size() != 1) throw UsageError("run needs one script, or - for standard input");
    const std::string& name = commandLine.Operands().front();
    std::ifstream file;
    if (name != "-") file.open(name);
    // On some platforms a directory opens like a file, so the state of the stream is not enough.
    // This comes before the driver is made, so a wrong name fails before the game is started.
    if (name != "-" && (!file || std::filesystem::is_directory(name))) throw std::runtime_error("cannot read " + name);

    Driver driver(OptionsFrom(commandLine));
    RunScript(driver, name == "-" ? std::cin : file, std::cout);
    // Quits before the errors are counted, so that those logged while the game closes fail the run
    // as well.
    driver.Quit();
    if (!driver.Errors().empty()) fmt::print(stderr, "playtest: {} errors were logged\n", driver.Errors().size());
    return driver.Errors().empty();
}

bool TakeTour(Arguments arguments) {
    const CommandLine commandLine(arguments, {"--language", "--out", "--only", "--seed"});
    const auto folder = commandLine.Value("--out");
    if (!folder) throw UsageError("tour needs --out DIR");
    const auto only = commandLine.Value("--only");
    auto areas = AllTourAreas();
    // Without --only nothing is erased. The name has to match in full, so a misspelt one empties
    // the list and is reported below.
    std::erase_if(areas, [&only](const TourArea& area) { return only && area.Name != *only; });
    // If the list is empty without --only, there are no areas at all, and the message reads "the
    // tour has no area yet".
    if (areas.empty()) throw UsageError("the tour has no area " + only.value_or("yet"));

    const auto faults = RunTour(areas, OptionsFrom(commandLine), *folder, !only);
    for (const std::string& fault : faults) fmt::print(stderr, "tour: {}\n", fault);
    return faults.empty();
}

bool Validate(Arguments arguments) {
    const CommandLine commandLine(arguments, {});
    const auto& folders = commandLine.Operands();
    if (folders.size() > 1) throw UsageError("validate takes at most one folder");
    return RunValidate(folders.empty() ? std::nullopt : std::optional(folders.front())) == EXIT_SUCCESS;
}

bool PlayAsBot(Arguments arguments) {
    const CommandLine commandLine(arguments, {"--hours", "--seed", "--data-dir", "--draw-every", "--report"});
    Bot bot(OptionsFrom(commandLine), commandLine.Value("--report") == "progress");
    // Declared after the bot and so destroyed before it: if Play throws, the drawing stops while
    // the game still exists. On the usual path Clear does this ahead of Quit.
    Scope drawing;
    if (const auto seconds = commandLine.Value("--draw-every")) {
        // On the real clock, so that frames are also drawn while the game's own time stands still.
        drawing.Run(Every(ParseNumber(*seconds), Inspector::Draw, EClock::Real));
    }
    BotReport report = bot.Play(ParseNumber(commandLine.Value("--hours").value_or("1")));
    drawing.Clear();
    bot.Quit();
    // Filled in after Quit, to take in the errors of closing down.
    report.Errors = static_cast<int>(bot.Errors().size());
    fmt::print("{}\n", report.ToJson());
    return report.Errors == 0;
}

bool PlayAsMonkey(Arguments arguments) {
    const CommandLine commandLine(arguments, {"--taps", "--seed", "--language"});
    const auto taps = static_cast<int>(ParseNumber(commandLine.Value("--taps").value_or("1000")));
    Monkey monkey(OptionsFrom(commandLine));
    monkey.Play(taps);
    fmt::print("{} actions on {} different controls\n", taps, monkey.DistinctControlsTouched());
    // A fault does not get this far, as Play throws at the first one.
    return true;
}

bool IsGuest(const CommandLine& commandLine) {
    const std::string player = commandLine.Value("--player").value_or("account");
    if (player != "account" && player != "guest") throw UsageError("--player is account or guest");
    return player == "guest";
}

bool Kill(Arguments arguments) {
    const CommandLine commandLine(arguments, {"--kills", "--player", "--seed"});
    const auto kills = static_cast<int>(ParseNumber(commandLine.Value("--kills").value_or("200")));
    // Lives until the report is printed, so all the child processes work on the same data.
    const TemporaryFolder folder;
    const KillReport report =
        RunKillTest(folder.Path(), kills, IsGuest(commandLine), OptionsFrom(commandLine).Game.Engine.Seed);
    fmt::print("{} kills: {} while starting, {} inside a save, {} between saves\n", kills, report.WhileStarting,
               report.InsideASave, report.BetweenSaves);
    fmt::print("{} completed saves; {} loads ({} from the cloud alone) lost none of them\n", report.CompletedSaves,
               report.Loads, report.LoadsFromTheCloud);
    // A bad load throws, so what is left to catch is a test that proved nothing. With --kills 0,
    // for instance, the single start is watched only until it has loaded, no save is counted, and
    // the mode fails.
    return report.CompletedSaves > 0;
}

// KeepSaving does not return, so there is no value to give back; the bool is there to fit
// Mode::Play.
bool SaveUntilKilled(Arguments arguments) {
    const CommandLine commandLine(arguments, {"--data-dir", "--player", "--seed"});
    KeepSaving(OptionsFrom(commandLine), IsGuest(commandLine));
}

struct Mode {
    std::string_view Name;
    std::string_view Options;
    bool (*Play)(Arguments);
};

// Both the lookup in Main and the help text read this table, so a new mode needs just its function
// and a row here.
constexpr Mode Modes[] = {
    {"run", "[--data-dir DIR] [--seed N] [--language L] [--server URL] [--scene NAME|none] SCRIPT|-", Run},
    {"tour", "[--language L] [--seed N] [--only AREA] --out DIR", TakeTour},
    {"bot", "[--hours H] [--seed N] [--data-dir DIR] [--draw-every SECONDS] [--report progress]", PlayAsBot},
    {"monkey", "[--taps N] [--seed N] [--language L]", PlayAsMonkey},
    {"kill", "[--kills N] [--player account|guest] [--seed N]", Kill},
    {"keep-saving", "[--data-dir DIR] [--player account|guest] [--seed N]  (what kill starts)", SaveUntilKilled},
    {"validate", "[ASSETS_DIR]", Validate},
};

void PrintHelp() {
    fmt::print("Plays Lanternfall without a display, on a simulated clock. Any logged error fails the run.\n\n");
    for (const Mode& mode : Modes) fmt::print("  playtest {} {}\n", mode.Name, mode.Options);
    fmt::print("\nL is ko, en, ja, zh-Hans, zh-Hant or es. A script has a command a line:\n\n");
    for (const auto& [name, command] : AllCommands()) {
        // Pads the name and arguments to 26 columns, so that the purposes line up.
        fmt::print("  {:26}{}\n", name + " " + command.Arguments, command.Purpose);
    }
    fmt::print(
        "\nA PATH is object names joined with \"/\". Levels may be left out as long as it finds one visible object;\n"
        "NAME[2] is the third match.\n");
}

int Main(Arguments arguments) {
    // Looked for among all the arguments and before the mode is, so --help also works after a
    // mode's name or an unknown word.
    if (std::ranges::count(arguments, "--help")) {
        PrintHelp();
        return EXIT_SUCCESS;
    }
    if (arguments.empty()) throw UsageError("say what to do");
    const auto mode = std::ranges::find(Modes, arguments.front(), &Mode::Name);
    if (mode == std::end(Modes)) throw UsageError("unknown mode " + arguments.front());
    return mode->Play(arguments.subspan(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace lf::playtest

int main(int argc, char** argv) try {
    // Skips the program's name. The vector is a temporary that lasts until Main returns, which
    // keeps the spans passed down to the modes valid.
    return lf::playtest::Main(std::vector<std::string>(argv + 1, argv + argc));
} catch (const lf::UsageError& mistake) {
    fmt::print(stderr, "playtest: {} (see --help)\n", mistake.what());
    return lf::playtest::UsageExitCode;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
}
