#pragma once

#include "engine/core/task.h"
#include "kit/characters/character_ability.h"

namespace lf {

class CharacterPlayerDash;
class DamageOnTouch;

// In a stage, sends the hero dashing to the current wave's dash point when his target is far. The child
// "DashDamageArea" hurts what he passes, and the particles of "DashEffect" trail behind him.
class CharacterPlayerAIDash : public CharacterAbility {
public:
    explicit CharacterPlayerAIDash(const Props& props = Props::object());

    // While false he does not dash, and the pause between dashes stands still.
    void SetCanDashState(bool canDash) { _canDash = canDash; }
    void ShowDashEffect() const;
    void EnableDashCollider();
    // Half a second later.
    void DisableDashCollider();

private:
    void Awake() override;
    void Start() override;
    void LateProcessAbility() override;
    void PauseBetweenStages();
    Vec3 Destination() const;

    float _normalOffset;
    float _bossOffset;
    float _minDashDistance;
    float _leastPause;
    CharacterPlayerDash& _dash;
    DamageOnTouch& _dashDamageArea;

    float _timer = 0;
    // A dash has been made, or a stage begun, and the pause after it is running.
    bool isDashed = true;
    bool _canDash = true;
    bool _isBoss = false;
    Task<> _colliderSwitchOff;
};

}  // namespace lf
