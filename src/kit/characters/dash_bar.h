#pragma once

#include "engine/canvas/slider.h"
#include "engine/scene/singleton.h"

namespace lf {

// Makes the Slider on its object show how near the player's next dash is. A screen need not have one.
class DashBar : public Singleton<DashBar> {
public:
    void ShowCooldown(float secondsLeft, float seconds) const {
        Object().RequireComponent<Slider>().SetValue(seconds > 0 ? 1 - secondsLeft / seconds : 1);
    }
};

}  // namespace lf
