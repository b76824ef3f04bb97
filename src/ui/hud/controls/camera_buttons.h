#pragma once

#include "engine/scene/props.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// A button that steps through a camera setting, from `startStep` and round again. It shows "Step0", "Step1" or
// "Step2", and tells the camera at the start too, so that the two agree.
class CameraButton : public Widget {
public:
    explicit CameraButton(const Props& props) : _step(props.value("startStep", 0)) {}

private:
    void Start() override;
    void Select(int step);
    virtual void Request(int step) const = 0;

    int _step;
};

class CameraViewButton : public CameraButton {
public:
    using CameraButton::CameraButton;

private:
    void Request(int step) const override;
};

class CameraZoomButton : public CameraButton {
public:
    using CameraButton::CameraButton;

private:
    void Request(int step) const override;
};

}  // namespace lf
