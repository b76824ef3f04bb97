#pragma once

#include <filesystem>
#include <string>

#include "engine/core/signal.h"

// The running program, as the game sees it.
namespace lf::Application {

const std::filesystem::path& DataFolder();
// Whether clock and date are simulated, as in tests and under the test driver.
bool IsSimulated();
// Whether writes wait for the disk. A simulated run saves thousands of times a minute and does not.
inline bool IsDurable() { return !IsSimulated(); }

const std::string& Version();

// Asks whoever steps the engine to stop after this frame.
void Quit();
bool IsQuitRequested();
// Emitted once when the run ends, while everything still exists.
Signal<>& OnQuitting();

// True when the game goes into the background, false when it is back. SetPaused is for the window and for tests.
Signal<bool>& OnPaused();
void SetPaused(bool isPaused);

// What the game wishes of the window.
struct ScreenSettings {
    int TargetFrameRate = 60;
    // Only every n-th frame is drawn.
    int DrawInterval = 1;
    int VerticalSyncCount = 0;
    bool NeverSleep = false;
    bool MultiTouch = false;
};
ScreenSettings& Screen();

}  // namespace lf::Application

namespace lf::detail {
struct ApplicationState {
    std::filesystem::path dataFolder;
    std::string version;
    Application::ScreenSettings screen;
    Signal<> quitting;
    Signal<bool> paused;
    bool isPaused = false;
    bool isQuitRequested = false;
};
}  // namespace lf::detail
