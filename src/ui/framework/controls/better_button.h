#pragma once

#include "engine/canvas/button.h"

namespace lf {

// A button that also tells the moment it is pressed, and whether it is held or hovered.
class BetterButton : public Button {
public:
    Signal<> OnPressed;

    // From a valid press until the click, or until the button is hidden or switched off.
    bool IsPress() const { return _isPress; }
    bool IsHover() const { return IsHovered(); }

protected:
    void OnPointerDown(Vec2 point) override;
    void OnTap() override;
    void OnInteractableChanged() override;

private:
    void OnDisable() override;

    bool _isPress = false;
};

}  // namespace lf
