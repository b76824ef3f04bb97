#pragma once

#include "engine/scene/component.h"

namespace lf {

// Tells the whole game of each skill hit on the Health of its object; the damage meter counts them.
class CharacterSkillDamageTrigger : public Component {
private:
    void OnEnable() override;
};

}  // namespace lf
