/*
 * Keeps the settings, flags and signals of the run in one ApplicationState and hands out
 * references to them, so that whoever asks reads and changes the same object.
 */
#include "engine/platform/application.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace lf {
namespace {

detail::ApplicationState& State() { return PerRun<detail::ApplicationState>(); }

}  // namespace

const std::filesystem::path& Application::DataFolder() {
    if (State().dataFolder.empty()) throw std::logic_error("There is no data folder without an Engine");
    return State().dataFolder;
}

bool Application::IsSimulated() { return PerRun<detail::Clocks>().simulatedStart.has_value(); }
const std::string& Application::Version() { return State().version; }
void Application::Quit() { State().isQuitRequested = true; }
bool Application::IsQuitRequested() { return State().isQuitRequested; }
Signal<>& Application::OnQuitting() { return State().quitting; }
Signal<bool>& Application::OnPaused() { return State().paused; }
Application::ScreenSettings& Application::Screen() { return State().screen; }

void Application::SetPaused(bool isPaused) {
    // The new value is stored before the signal goes out, so a handler that sets the same value
    // again returns here instead of emitting in a loop.
    if (std::exchange(State().isPaused, isPaused) == isPaused) return;
    Log::Guard("Pausing", [&] { State().paused.Emit(isPaused); });
}

}  // namespace lf
