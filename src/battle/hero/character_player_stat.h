#pragma once

#include "engine/core/task.h"
#include "kit/characters/character_ability.h"

namespace lf {

// Binds the hero to his final stats and to the course of the battle: he is restored for each stage, speaks up when he
// is too weak for the monsters, and his death is reported a second after it.
class CharacterPlayerStat : public CharacterAbility {
public:
    CharacterPlayerStat();

    // Keeps his share of health when the maximum changes.
    void InitializeStat();
    void OnPlayerDeath();

private:
    void Awake() override;
    void Start() override { InitializeStat(); }
    void Update() override;
    void UpdateAnimator(Animator& animator) override;
    void OnDeath() override { OnPlayerDeath(); }
    void OnStageChanged();
    void OnStageEnded();
    void WarnOfLowStats();

    Health& _health;
    float _currentAttackSpeed = 1;
    float _currentMoveSpeed = 1;
    // A dungeon run warns once, a stage at every wave.
    bool _isShowed = false;
    Task<> _deathReport;
};

}  // namespace lf
