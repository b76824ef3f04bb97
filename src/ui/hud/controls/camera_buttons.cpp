/*
 * Cycles a camera setting through three pictured steps and sends an event for each. Start and each
 * click lead through ShowStep, which selects the picture and then calls the subclass's Request.
 */
#include "ui/hud/controls/camera_buttons.h"

#include <fmt/format.h>

#include "contracts/camera_events.h"
#include "engine/canvas/button.h"

namespace lf {

void CameraButton::Start() {
    // All pictures are hidden first because Select only hides the one it is told was last.
    for (int each = 0; each < StepCount; ++each) Find(fmt::format("Step{}", each)).SetActive(false);
    Begin();
    Life().Observe(Require<Button>(*this).Clicked, [this] { OnClicked(); });
}

SceneObject& CameraButton::Select(int step, SceneObject* last) {
    _currentCameraMode = step;
    // `last` is null on the first call. Hiding comes before showing, so selecting the same step
    // again leaves its picture visible.
    if (last) last->SetActive(false);
    SceneObject& picture = Find(fmt::format("Step{}", step));
    picture.SetActive(true);
    return picture;
}

void CameraButton::ShowStep(int step, SceneObject*& last) {
    // Select must run before Request, which reads the step that Select stores.
    last = &Select(step, last);
    Request();
}

void CameraViewButton::Begin() { ShowStep(CurrentCameraMode(), _lastViewImage); }

void CameraViewButton::UpdateCameraMode() { ShowStep(NextStep(), _lastViewImage); }

void CameraViewButton::Request() const {
    // The step is cast directly, so the enum's values must match the step numbers.
    TriggerEvent(camera_events::OnRequestCameraModeChange{static_cast<ECameraMode>(CurrentCameraMode())});
}

void CameraZoomButton::Begin() { ShowStep(CurrentCameraMode(), _lastZoomImage); }

void CameraZoomButton::UpdateCameraZoom() { ShowStep(NextStep(), _lastZoomImage); }

void CameraZoomButton::Request() const {
    TriggerEvent(camera_events::OnRequestCameraZoomChange{static_cast<ECameraZoom>(CurrentCameraMode())});
}

}  // namespace lf
