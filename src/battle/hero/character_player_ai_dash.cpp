/*
 * Decides when the hero dashes by himself and where to, and leaves the movement to
 * CharacterPlayerDash. LateProcessAbility keeps the clock and checks the conditions, and
 * Destination picks the spot. The start and stop events of the dash switch the damage area on and
 * off, so it follows any dash made through that ability. Wave and stage events set the offset and
 * the pause.
 */
#include "battle/hero/character_player_ai_dash.h"

#include "battle/cutscene/cutscene_system.h"
#include "battle/hero/character_player_dash.h"
#include "battle/hero/hero_attack_stats.h"
#include "battle/spawning/wave_spawn_inspector.h"
#include "battle/stage/wave_system.h"
#include "contracts/stage_events.h"
#include "engine/core/waits.h"
#include "engine/world/particle_system.h"
#include "growth/stats/stat_system.h"
#include "kit/brains/ai_brain.h"
#include "kit/damage/damage_on_touch.h"

namespace lf {
namespace {

constexpr float ColliderLingerSeconds = 0.5f;

}  // namespace

CharacterPlayerAIDash::CharacterPlayerAIDash(const Props& props)
    : _normalOffset(props.value("normalOffset", 2.0f)),
      _bossOffset(props.value("bossOffset", 5.0f)),
      _minDashDistance(props.value("minDashDistance", 6.0f)),
      _leastPause(props.value("leastPause", 3.0f)),
      _dash(Object().RequireComponent<CharacterPlayerDash>()),
      _dashDamageArea(Object().Require<DamageOnTouch>("DashDamageArea")) {}

// For life, not while enabled: the first wave comes while he is hidden for the stage change.
void CharacterPlayerAIDash::Awake() {
    using wave_events::OnWaveChanged;
    Life().Observe(_dash.OnAbilityStart, [this] { EnableDashCollider(); });
    Life().Observe(_dash.OnAbilityStop, [this] { DisableDashCollider(); });
    Life().Listen<stage_events::OnStageChanged>([this] { PauseBetweenStages(); });
    Life().Listen<stage_events::OnStageEnded>([this] { PauseBetweenStages(); });
    // The last wave counts as the boss wave, for which Destination keeps the larger distance.
    Life().Listen<OnWaveChanged>([this](const OnWaveChanged& wave) { _isBoss = wave.IsLastWave; });
    Life().Listen<StatSystem::OnUpdateStat>([this] { ArmWithHeroStats(_dashDamageArea); });
}

// Once at the start as well: a hero whose stats do not change in this scene would otherwise dash through his foes for
// nothing.
void CharacterPlayerAIDash::Start() {
    if (StatSystem::HasInstance()) ArmWithHeroStats(_dashDamageArea);
}

void CharacterPlayerAIDash::LateProcessAbility() {
    const Character& hero = Owner();
    // Neither a fallen hero nor a frozen one dashes off.
    const bool isOnHisOwn = hero.CharacterType == ECharacterType::AI && hero.Condition() == ECharacterCondition::Normal;
    // Leaving here also holds the clock, so time without a target does not count towards the
    // pause.
    if (!_canDash || !isOnHisOwn || !WaveSystem::HasInstance() || !hero.Brain() || !hero.Brain()->Target()) return;

    _timer += Time::DeltaTime();
    // The clock has already moved on, so the pause also runs while the target is near. With the
    // defaults, a hero who has fought close by for 3 seconds dashes as soon as his target is more
    // than 6 away.
    if (glm::distance(Object().Position(), hero.Brain()->Target()->Position()) <= _minDashDistance) return;
    if (isDashed && _timer >= _leastPause) isDashed = false;
    // A cutscene holds back the dash but not the clock, so a pause that ends during it is not
    // served again.
    if (CutsceneSystem::IsAnyPlaying() || isDashed) return;

    _dash.DashStart(Destination());
    ShowDashEffect();
    _timer = 0;
    isDashed = true;
}

Vec3 CharacterPlayerAIDash::Destination() const {
    const WaveSystem& waves = WaveSystem::Instance();
    const auto side = WaveSystem::SideOf(waves.WaveCounter().Current());
    const Vec3 point = waves.SpawnInspector().GetPlayerDashPoint(side).Position();
    // Stops short of the dash point, on the hero's side of it. From x = 0 towards a point at x =
    // 20, the default offsets lead to x = 18, or to x = 15 against a boss.
    return point - Normalized(point - Object().Position()) * (_isBoss ? _bossOffset : _normalOffset);
}

void CharacterPlayerAIDash::ShowDashEffect() const {
    for (ParticleSystem* effect : Object().Require("DashEffect").GetComponentsInChildren<ParticleSystem>())
        effect->Play();
}

void CharacterPlayerAIDash::EnableDashCollider() {
    // Drops a switch-off still pending from the last dash, which would otherwise turn the area off
    // in the middle of this one.
    _colliderSwitchOff = {};
    _dashDamageArea.Area().SetEnabled(true);
}

void CharacterPlayerAIDash::DisableDashCollider() {
    _colliderSwitchOff = After(ColliderLingerSeconds, [this] { _dashDamageArea.Area().SetEnabled(false); });
}

// Switches the area off at once, without the linger, and starts the pause half served: with the
// default of 3 seconds, 1.5 remain before the first dash of the stage.
void CharacterPlayerAIDash::PauseBetweenStages() {
    _dashDamageArea.Area().SetEnabled(false);
    isDashed = true;
    _timer = _leastPause / 2;
}

}  // namespace lf
