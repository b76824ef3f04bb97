#pragma once

#include "engine/scene/props.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// A button that steps through a camera setting, from `startStep` and round again. It shows "Step0", "Step1" or
// "Step2", and tells the camera at the start too, so that the two agree.
class CameraButton : public Widget {
public:
    explicit CameraButton(const Props& props) : _currentCameraMode(props.value("startStep", 0)) {}

protected:
    static constexpr int StepCount = 3;

    int CurrentCameraMode() const { return _currentCameraMode; }
    // Hides the picture shown last and shows, and returns, that of `step`, which becomes the current one.
    SceneObject& Select(int step, SceneObject* last);
    // Selects `step`, keeps its picture in `last`, and tells the camera.
    void ShowStep(int step, SceneObject*& last);
    int NextStep() const { return (_currentCameraMode + 1) % StepCount; }

private:
    void Start() override;
    // Shows the start step and tells the camera.
    virtual void Begin() = 0;
    virtual void OnClicked() = 0;
    // Tells the camera the current step.
    virtual void Request() const = 0;

    // The mode or the zoom step shown, from the scene's start value on; one of 0, 1 and 2.
    int _currentCameraMode;
};

class CameraViewButton : public CameraButton {
public:
    using CameraButton::CameraButton;

    // The next angle: 0, 1, 2 and round again.
    void UpdateCameraMode();

private:
    void Begin() override;
    void OnClicked() override { UpdateCameraMode(); }
    void Request() const override;

    SceneObject* _lastViewImage = nullptr;
};

class CameraZoomButton : public CameraButton {
public:
    using CameraButton::CameraButton;

    // The next distance: 0, 1, 2 and round again.
    void UpdateCameraZoom();

private:
    void Begin() override;
    void OnClicked() override { UpdateCameraZoom(); }
    void Request() const override;

    SceneObject* _lastZoomImage = nullptr;
};

}  // namespace lf
