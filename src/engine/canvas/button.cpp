#include "engine/canvas/button.h"

namespace lf {

void Button::OnTap() {
    // Asked first, because a listener of Tapped may well switch the button off.
    const bool isClick = AcceptsInteraction();
    Selectable::OnTap();
    if (isClick) Clicked.Emit();
}

}  // namespace lf
