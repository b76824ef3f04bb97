#include "ui/hud/controls/camera_buttons.h"

#include <fmt/format.h>

#include "contracts/camera_events.h"
#include "engine/canvas/button.h"

namespace lf {

void CameraButton::Start() {
    for (int each = 0; each < StepCount; ++each) Find(fmt::format("Step{}", each)).SetActive(false);
    Begin();
    Life().Observe(Require<Button>(*this).Clicked, [this] { OnClicked(); });
}

SceneObject& CameraButton::Select(int step, SceneObject* last) {
    _currentCameraMode = step;
    if (last) last->SetActive(false);
    SceneObject& picture = Find(fmt::format("Step{}", step));
    picture.SetActive(true);
    return picture;
}

void CameraViewButton::Begin() {
    _lastViewImage = &Select(CurrentCameraMode(), _lastViewImage);
    Request();
}

void CameraViewButton::UpdateCameraMode() {
    _lastViewImage = &Select((CurrentCameraMode() + 1) % StepCount, _lastViewImage);
    Request();
}

void CameraViewButton::Request() const {
    TriggerEvent(camera_events::OnRequestCameraModeChange{static_cast<ECameraMode>(CurrentCameraMode())});
}

void CameraZoomButton::Begin() {
    _lastZoomImage = &Select(CurrentCameraMode(), _lastZoomImage);
    Request();
}

void CameraZoomButton::UpdateCameraZoom() {
    _lastZoomImage = &Select((CurrentCameraMode() + 1) % StepCount, _lastZoomImage);
    Request();
}

void CameraZoomButton::Request() const {
    TriggerEvent(camera_events::OnRequestCameraZoomChange{static_cast<ECameraZoom>(CurrentCameraMode())});
}

}  // namespace lf
