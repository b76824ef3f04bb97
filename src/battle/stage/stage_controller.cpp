/*
 * Adds up the seconds since the last input and asks for the power-save popup when they reach the
 * timeout, while new input clears both the count and the mode.
 */
#include "battle/stage/stage_controller.h"

#include "contracts/hud_events.h"
#include "engine/canvas/input.h"
#include "engine/core/log.h"

namespace lf {

StageController::StageController(const Props& props) : PowerSaveTimeout(props.value("powerSaveTimeout", 300.0f)) {}

void StageController::Update() {
    if (Input::PointerHeld() || Input::AnyButtonPressed() || Input::WheelTurned() || Input::AnyKeyHeld() ||
        Input::BackPressed()) {
        _idleTime = 0;
        if (std::exchange(_isPowerSaveMode, false)) Log::Info("절전 모드 비활성화");
        return;
    }

    _idleTime += Time::DeltaTime();
    // The count keeps growing past the timeout, so the flag is what limits the request to one per
    // idle stretch.
    if (_idleTime < PowerSaveTimeout || _isPowerSaveMode) return;
    _isPowerSaveMode = true;
    Log::Info("절전 모드 활성화");
    TriggerEvent(hud_events::OnRequestShowSaveModePopup{});
}

}  // namespace lf
