#pragma once

namespace lf {

// The active skills, by their keys.
enum class ESkillEffectType {
    RedImpact = 1,
    LightningStrike,
    FireBulletHall,
    WaterSplash,
    SlashVenom,
    IncinerateSpell,
    ExplosionBomb,
    ExplosionGalaxy,
    DarkMagicOrb,
    Electricity,
    FireTornadoCenter,
    SciFiShield2,
};

constexpr bool IsKnown(ESkillEffectType type) {
    return type >= ESkillEffectType::RedImpact && type <= ESkillEffectType::SciFiShield2;
}

// These go off about the hero; the others strike where his target stands.
constexpr bool IsAnchoredOnCaster(ESkillEffectType type) {
    using enum ESkillEffectType;
    return type == FireBulletHall || type == SlashVenom || type == ExplosionBomb || type == DarkMagicOrb ||
           type == SciFiShield2;
}

}  // namespace lf
