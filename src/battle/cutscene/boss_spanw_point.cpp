/*
 * Answers spawn effect requests by showing one of three child effects, and hides all three when a
 * cutscene completes, listening only while enabled.
 */
#include "battle/cutscene/boss_spanw_point.h"

#include "engine/scene/scene_object.h"
#include "engine/world/particle_system.h"

namespace lf {

// The order must match the numeric values of EBossSpanwEffectType, because Play uses them as
// indexes.
BossSpanwPoint::BossSpanwPoint()
    : _effects{&Object().Require("BossLand"), &Object().Require("BossPortal"), &Object().Require("ExplosionEffect")} {}

void BossSpanwPoint::OnEnable() {
    WhileEnabled().Listen(this, &BossSpanwPoint::Play);
    WhileEnabled().Listen<cutscene_events::OnCutsceneCompleted>([this] {
        for (SceneObject* effect : _effects) effect->Hide();
    });
}

void BossSpanwPoint::Play(const OnRequestShowBossSpawnEffect& request) {
    // A value outside the three entries throws here instead of reading past the array.
    SceneObject& effect = *_effects.at(static_cast<size_t>(request.EffectType));
    effect.Show();
    for (auto* particles : effect.GetComponentsInChildren<ParticleSystem>()) particles->Play();
}

}  // namespace lf
