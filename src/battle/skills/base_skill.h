#pragma once

#include <vector>

#include "engine/camera/camera_noise_shaker.h"
#include "engine/scene/scene_object.h"
#include "foundation/big_wrapper.h"

namespace lf {

class Character;
class CharacterSkill;
class DamageOnTouch;
class SkillDamage;

// The visible and damaging object of one cast. It is taken from the pool hidden, given its numbers, its anchor and
// its caster, and started; whatever it has begun ends when it is hidden again. Its damage areas are all at or below
// its object, and in a template it follows the SkillDamage.
class BaseSkill : public Component {
public:
    explicit BaseSkill(const Props& props);

    int SkillID() const { return _skillID; }
    // Of one cast.
    int CurrentHitCount() const { return _currentHitCount; }
    // Of one hit.
    const BigWrapper& CurrentDamage() const { return _currentDamage; }

    // Copies the hero's stats as they are now; later changes do not reach an effect in flight.
    virtual void Init(const CharacterSkill& skill);
    // For an effect that another one sets off.
    void CopySkill(const BaseSkill& originSkill);
    // Also moves and turns the effect to it.
    void SetTarget(SceneObject& target);
    void SetCharacter(Character& character);
    virtual void StartEffect();
    // The shake of the damage sweep, unless this effect has none.
    virtual void CameraShake() const;
    // Reports the skill's end and goes back to the pool.
    void SetDestroy();

protected:
    // The effect's life and look. Without one, its template has to end it.
    virtual Task<> ShowEffect() { co_return; }
    Task<> LiveAndEnd();
    void StartSoundAndLife();

    SceneObject& Target() const { return *_target; }
    Character& Caster() const;
    const std::vector<DamageOnTouch*>& DamageAreas() const { return _damageAreas; }

private:
    void Arm(int skillID, BigWrapper damage, int hitCount);
    void Strike() const;
    // The sweep of StartEffect when it comes after a while.
    Task<> DelayDamage();
    Task<> PlaySound();

    float _lifeTime;
    float _delayDamage;
    float _durationBetweenRepeats;
    float _invincibilityDuration;
    float _soundDelay;
    bool _cameraShake;
    CameraShakeEvent _shake;
    SkillDamage& _skillDamage;
    std::vector<DamageOnTouch*> _damageAreas;

    int _skillID = 0;
    int _currentHitCount = 0;
    BigWrapper _currentDamage;
    Ref<SceneObject> _target;
    Ref<Character> _character;
};

}  // namespace lf
