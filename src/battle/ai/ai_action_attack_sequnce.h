#pragma once

#include "kit/brains/ai_piece.h"

namespace lf {

class CharacterBossSkill;
class Weapon;

// Has a boss use its special attacks as they come ready. A monster that has none only fights with its weapon.
class AIActionAttackSequnce : public AIAction {
public:
    explicit AIActionAttackSequnce(const Props& props = Props::object()) : AIAction(props) {}

    void Initialization() override;
    void PerformAction() override;

private:
    Weapon* _weapon = nullptr;
    CharacterBossSkill* _characterBossSkill = nullptr;
};

}  // namespace lf
