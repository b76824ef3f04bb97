/*
 * Reads the command line, answers --help and --version on the spot, and otherwise plays the game
 * until its window loop returns. Play takes what it needs in a fixed order: a display, the lock on
 * the data folder, Qt, the game, then the loop that steps the game with the seconds it is given.
 * Errors travel as exceptions up to main, which prints one line on stderr and picks the exit code.
 */
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "engine/canvas/game_window.h"
#include "engine/platform/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/folder_lock.h"
#include "game/command_line.h"
#include "game/game.h"

namespace lf {
namespace {

constexpr char Title[] = "Lanternfall";
constexpr char NoDisplay[] = "there is no display to open the window on. Start the game from a desktop.";
constexpr int UsageExitCode = 2;

// This is a format string: the braces take DefaultDataFolder(), and any other brace added to the
// text would have to be doubled.
constexpr char Usage[] = R"(Usage: lanternfall [options]

An idle RPG. The mouse is your finger, the wheel scrolls, Escape goes back.

  --data-dir DIR   where the game keeps its saves (default: {})
  --server URL     play against a lanternfall-server instead of the built-in backend
  --version        print the version
  --help           print this text
)";

// GenericDataLocation does not depend on the application's name, so this works for --help too,
// where no QGuiApplication exists.
std::string DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/lanternfall";
}

// A display that is named but does not answer is fatal to Qt, which would blame its plugins and dump core.
void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Messages that are not fatal are cut to their first line, and the program goes on.
    if (type != QtFatalMsg) return fmt::print(stderr, "{}\n", message.section('\n', 0, 0).toStdString());
    fmt::print(stderr, "lanternfall: {}\n", NoDisplay);
    // Returning from a fatal message would let Qt abort. _Exit ends the process at once, without
    // running destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}

// The locals are destroyed in reverse order, so the folder stays locked until the game and the Qt
// application are gone.
void Play(const CommandLine& commandLine, char** program) {
    if (!GameWindow::HasDisplay()) throw std::runtime_error(NoDisplay);
    const std::filesystem::path folder = commandLine.Value("--data-dir").value_or(DefaultDataFolder());
    const FolderLock lock(folder);

    GameWindow::ChooseRenderer();
    // Qt sees the program name only, not the game's own options. It keeps a reference to this
    // count, so the variable must outlive the application object.
    int argumentsForQt = 1;
    // The handler covers the constructor alone, where Qt connects to the display; a later fatal
    // message is not a missing display.
    const auto usualHandler = qInstallMessageHandler(ExitOnFatalMessage);
    const QGuiApplication application(argumentsForQt, program);
    qInstallMessageHandler(usualHandler);

    Game game({
        .Engine = {.DataFolder = folder, .Seed = std::random_device()(), .SimulatedStart = std::nullopt},
        .ServerUrl = commandLine.Value("--server").value_or(""),
        .ShowsConsole = true,
    });
    ConnectToDesktop(Device::Get());
    Audio::ConnectSpeaker();
    GameWindow::Run(Title, [&game](float seconds) { game.Step(seconds); });
}

}  // namespace
}  // namespace lf

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const lf::CommandLine commandLine(arguments, {"--data-dir", "--server"}, {"--help", "--version"});
    if (!commandLine.Operands().empty()) throw lf::UsageError("unexpected argument " + commandLine.Operands().front());

    if (commandLine.Has("--help")) {
        fmt::print(lf::Usage, lf::DefaultDataFolder());
    } else if (commandLine.Has("--version")) {
        fmt::print("{} {}\n", lf::Title, lf::build::Version);
    } else {
        lf::Play(commandLine, argv);
    }
    return EXIT_SUCCESS;
} catch (const lf::UsageError& mistake) {
    fmt::print(stderr, "lanternfall: {} (see --help)\n", mistake.what());
    return lf::UsageExitCode;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lanternfall: {}\n", failure.what());
    return EXIT_FAILURE;
}
