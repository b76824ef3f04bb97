#pragma once

#include "engine/core/waits.h"
#include "kit/damage/damage_on_touch.h"

namespace lf {

// Sweeps the damage area on its object "delay" seconds after it is asked to, or with "onEnable" after it is shown. A
// sweep that is still waiting when the object goes back to its pool is dropped.
class DelaySkillDamageOnTouch : public Component {
public:
    explicit DelaySkillDamageOnTouch(const Props& props = Props::object())
        : _damageOnTouch(Object().RequireComponent<DamageOnTouch>()),
          _delayTimer(props.value("delay", 1.5f)),
          _startsOnEnable(props.value("onEnable", false)) {}

    void DelayActiveDamageOnTouch() { DelayActiveDamageOnTouch(_delayTimer); }
    void DelayActiveDamageOnTouch(float delay) {
        if (IsActiveAndEnabled()) WhileEnabled().Run(After(delay, [this] { _damageOnTouch.OverlapSphare(); }));
    }

private:
    void OnEnable() override {
        if (_startsOnEnable) DelayActiveDamageOnTouch();
    }

    DamageOnTouch& _damageOnTouch;
    float _delayTimer;
    bool _startsOnEnable;
};

}  // namespace lf
