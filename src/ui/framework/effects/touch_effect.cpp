#include "ui/framework/effects/touch_effect.h"

#include "engine/canvas/elements.h"
#include "engine/canvas/input.h"
#include "engine/canvas/ui_particles.h"

namespace lf {

void TouchEffect::Update() {
    if (!_isTouching && !Input::PointerPressed()) return;

    RectOf(*this).SetWorldPosition(Input::PointerPosition());
    auto& particles = Require<UiParticles>(*this);
    if (Input::PointerPressed()) particles.Play();
    // A quick tap is pressed and released within one frame.
    _isTouching = Input::PointerHeld();
    if (!_isTouching) particles.Stop();
}

}  // namespace lf
