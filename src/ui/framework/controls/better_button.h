#pragma once

#include "engine/canvas/button.h"

namespace lf {

// A button that also tells the moment it is pressed, and whether it is held or hovered.
class BetterButton : public Button {
public:
    Signal<> OnPressed;

protected:
    void OnPointerDown(Vec2 point) override;
    void OnTap() override;
    void OnInteractableChanged() override;

private:
    void OnDisable() override;

    bool _isPress = false;
};

}  // namespace lf
