/*
 * Keeps a held flag that an accepted press sets and a tap, disabling or loss of interactability
 * clears.
 */
#include "ui/framework/controls/better_button.h"

namespace lf {

void BetterButton::OnPointerDown(Vec2 point) {
    Button::OnPointerDown(point);
    if (!IsActiveAndEnabled() || !AcceptsInteraction()) return;
    _isPress = true;
    OnPressed.Emit();
}

void BetterButton::OnTap() {
    // Cleared first, so code run by the base tap finds IsPress() false.
    _isPress = false;
    Button::OnTap();
}

void BetterButton::OnDisable() {
    Button::OnDisable();
    _isPress = false;
}

void BetterButton::OnInteractableChanged() {
    if (!Interactable()) _isPress = false;
}

}  // namespace lf
