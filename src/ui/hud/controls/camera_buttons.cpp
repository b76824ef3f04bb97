#include "ui/hud/controls/camera_buttons.h"

#include <fmt/format.h>

#include "contracts/camera_events.h"
#include "engine/canvas/button.h"

namespace lf {
namespace {

constexpr int StepCount = 3;

}  // namespace

void CameraButton::Start() {
    Select(_step);
    Life().Observe(Require<Button>(*this).Clicked, [this] { Select((_step + 1) % StepCount); });
}

void CameraButton::Select(int step) {
    _step = step;
    for (int each = 0; each < StepCount; ++each) Find(fmt::format("Step{}", each)).SetActive(each == step);
    Request(step);
}

void CameraViewButton::Request(int step) const {
    TriggerEvent(camera_events::OnRequestCameraModeChange{static_cast<ECameraMode>(step)});
}

void CameraZoomButton::Request(int step) const {
    TriggerEvent(camera_events::OnRequestCameraZoomChange{static_cast<ECameraZoom>(step)});
}

}  // namespace lf
