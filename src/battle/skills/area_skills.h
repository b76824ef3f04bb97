#pragma once

#include "battle/skills/base_skill.h"

namespace lf {

// An effect that stands at a fixed height over its anchor's spot on the floor, turned as the anchor is, for its life.
class GroundSkill : public BaseSkill {
public:
    void StartEffect() override;

protected:
    GroundSkill(const Props& props, float height) : BaseSkill(props), _height(height) {}

private:
    Task<> ShowEffect() override { return LiveAndEnd(); }

    float _height;
};

// clang-format off
struct RedImpact : GroundSkill { explicit RedImpact(const Props& props) : GroundSkill(props, 0) {} };
struct FireBulletHall : GroundSkill { explicit FireBulletHall(const Props& props) : GroundSkill(props, 0) {} };
struct SlashVenom : GroundSkill { explicit SlashVenom(const Props& props) : GroundSkill(props, 1) {} };
struct IncinerateSpell : GroundSkill { explicit IncinerateSpell(const Props& props) : GroundSkill(props, 0.1f) {} };
struct ExplosionBomb : GroundSkill { explicit ExplosionBomb(const Props& props) : GroundSkill(props, 0) {} };
struct ExplosionGalaxy : GroundSkill { explicit ExplosionGalaxy(const Props& props) : GroundSkill(props, 0.1f) {} };
struct DarkMagicOrb : GroundSkill { explicit DarkMagicOrb(const Props& props) : GroundSkill(props, 0) {} };
struct Electricity : GroundSkill { explicit Electricity(const Props& props) : GroundSkill(props, 0.1f) {} };
struct SciFiShield2 : GroundSkill { explicit SciFiShield2(const Props& props) : GroundSkill(props, 0.1f) {} };
// clang-format on

// An effect whose damage areas, each a child with a look of its own, appear one after another before its life begins.
class CascadeSkill : public BaseSkill {
public:
    void StartEffect() override;

protected:
    CascadeSkill(const Props& props, float secondsApart) : BaseSkill(props), _secondsApart(secondsApart) {}

private:
    Task<> ShowEffect() override;
    virtual void Prepare(DamageOnTouch&) const {}

    float _secondsApart;
};

class LightningStrike : public CascadeSkill {
public:
    explicit LightningStrike(const Props& props) : CascadeSkill(props, 0.03f) {}

private:
    void Prepare(DamageOnTouch& area) const override;
};

class WaterSplash : public CascadeSkill {
public:
    explicit WaterSplash(const Props& props) : CascadeSkill(props, 0.02f) {}
};

// At the skill's last step the children of "Meteos" rain down about the target. Each starts at "offset" from a spot
// up to "moveDistance" away along both axes.
class FireTornadoCenter : public BaseSkill {
public:
    explicit FireTornadoCenter(const Props& props);

    void Init(const CharacterSkill& skill) override;

private:
    Task<> ShowEffect() override;

    SceneObject& _meteos;
    float _moveDistance;
    Vec3 _offset;
    bool _hasMeteos = false;
};

// These have no life of their own: their templates end them.
// clang-format off
struct FireExplotion : BaseSkill { using BaseSkill::BaseSkill; };
struct IceLanceExplotion : BaseSkill { using BaseSkill::BaseSkill; };
struct FireTornado_Cos : BaseSkill { using BaseSkill::BaseSkill; };
// clang-format on

}  // namespace lf
