/*
 * Varies what happens around the start of a BaseSkill effect. GroundSkill sets the height after
 * the base start, CascadeSkill hides its damage areas before it and then shows them in turn, and
 * FireTornadoCenter scatters its meteors first. Each ShowEffect here ends in LiveAndEnd.
 */
#include "battle/skills/area_skills.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object_utils.h"
#include "growth/skills/character_skill.h"
#include "kit/damage/damage_on_touch.h"

namespace lf {
namespace {

constexpr float SecondsBetweenLightningHits = 0.2f;
constexpr int MeteorStep = 3;

}  // namespace

void GroundSkill::StartEffect() {
    BaseSkill::StartEffect();
    SceneObjectUtils::SetY(*this, _height);
}

void CascadeSkill::StartEffect() {
    // Areas left showing by an earlier use of the pooled effect would otherwise appear all at
    // once.
    for (const DamageOnTouch* area : DamageAreas()) area->Object().Hide();
    BaseSkill::StartEffect();
}

Task<> CascadeSkill::ShowEffect() {
    for (DamageOnTouch* area : DamageAreas()) {
        Prepare(*area);
        area->Object().Show();
        // The pause follows the last area too: ten areas 0.03 seconds apart put off the life by
        // about 0.3 seconds.
        co_await Delay(_secondsApart);
    }
    co_await LiveAndEnd();
}

void LightningStrike::Prepare(DamageOnTouch& area) const {
    area.RepeatDamageOverTime = true;
    area.DurationBetweenRepeats = SecondsBetweenLightningHits;
}

FireTornadoCenter::FireTornadoCenter(const Props& props)
    : BaseSkill(props),
      _meteos(Object().Require("Meteos")),
      _moveDistance(props.value("moveDistance", 5.0f)),
      _offset(props.value("offset", Vec3(7.5f, 15, 0))) {}

void FireTornadoCenter::Init(const CharacterSkill& skill) {
    BaseSkill::Init(skill);
    // The tornado of the other steps is an effect without meteors.
    _hasMeteos = skill.GradeStep() && skill.GradeStep()->SkillStep == MeteorStep;
}

Task<> FireTornadoCenter::ShowEffect() {
    if (_hasMeteos) {
        Object().SetRotation(NoRotation);
        for (SceneObject* meteor : _meteos.Children()) {
            const float x = Random::Range(-_moveDistance, _moveDistance);
            const float z = Random::Range(-_moveDistance, _moveDistance);
            // With the default values and a target at the origin, x falls between 2.5 and 12.5, z
            // between -5 and 5, and the height is 15.
            meteor->SetPosition(Target().Position() + _offset + Vec3(x, 0, z));
        }
    }
    return LiveAndEnd();
}

}  // namespace lf
