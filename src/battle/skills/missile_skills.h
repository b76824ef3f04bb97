#pragma once

#include "battle/skills/base_skill.h"

namespace lf {

// An effect that flies from the caster at its target. It sweeps nothing and shakes nothing: the WeaponProjectile on
// its object carries the damage.
class MissileSkill : public BaseSkill {
public:
    using BaseSkill::BaseSkill;

    void StartEffect() override;
    void OnHitEvent() { Object().Hide(); }

private:
    Task<> ShowEffect() override;
    virtual Quat FlightRotation(const Vec3& direction) const = 0;
};

// Keeps the caster's rotation.
class FireBall : public MissileSkill {
public:
    using MissileSkill::MissileSkill;

private:
    Quat FlightRotation(const Vec3&) const override;
};

// Points the way it flies.
class IceLance : public MissileSkill {
public:
    using MissileSkill::MissileSkill;

private:
    Quat FlightRotation(const Vec3& direction) const override;
};

}  // namespace lf
