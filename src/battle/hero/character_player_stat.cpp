/*
 * Copies the hero's final stats into his Health, weapon and movement, and derives the two
 * animation speeds that UpdateAnimator passes on. InitializeStat is the common step: it runs at
 * the start, at each stat update and when a stage changes or ends. The other handlers react to
 * waves, death and revival, and Update holds him on the floor.
 */
#include "battle/hero/character_player_stat.h"

#include "battle/dungeon/dungeon_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/game_events.h"
#include "contracts/hero_events.h"
#include "contracts/spawner_events.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/core/waits.h"
#include "growth/stats/stat_system.h"
#include "growth/stats/stats_extensions.h"
#include "kit/characters/animator_parameters.h"
#include "kit/characters/character_movement.h"
#include "kit/damage/health.h"
#include "kit/weapons/character_handle_weapon.h"

namespace lf {
namespace {

// The rhythm of his blows is the animation's; the weapon only has to be ready for each.
constexpr float TimeBetweenUses = 0.1f;
constexpr float AnimationSpeedPerBonus = 0.5f;
constexpr float DeathReportDelay = 1;
constexpr float BubbleSeconds = 3;
constexpr int LowPenetrationText = 1100000;
constexpr int LowHitText = 1100001;

void WarnIfBelow(const auto& recommended) {
    const StatSystem& stats = StatSystem::Instance();
    const bool lacksPenetration = stats.GetStatValue(EStats::Penetration) < recommended.Penetration;
    // Penetration is checked first and hides a lack of Hit, so one call shows at most one bubble.
    // A stat equal to the recommended one is enough.
    if (!lacksPenetration && stats.GetStatValue(EStats::Hit) >= recommended.Hit) return;
    const int text = lacksPenetration ? LowPenetrationText : LowHitText;
    TriggerEvent(hero_events::OnRequestShowBubble{LthEntry::New(text), BubbleSeconds});
}

}  // namespace

CharacterPlayerStat::CharacterPlayerStat() : _health(Object().RequireComponent<Health>()) {}

// For life, not while enabled: he is hidden for a moment at each stage change, just as the first wave comes.
void CharacterPlayerStat::Awake() {
    Life().Listen<StatSystem::OnUpdateStat>([this] { InitializeStat(); });
    Life().Listen<StageSystem::OnStageChanged>([this] { OnStageChanged(); });
    Life().Listen<StageSystem::OnStageEnded>([this] { OnStageEnded(); });
    Life().Listen<spawner_events::OnAllMonsterSpawned>([this] { WarnOfLowStats(); });
    // Emptying the task drops a death report still waiting, so a hero revived within the second is
    // not reported dead.
    Life().Observe(_health.OnRevive, [this] { _deathReport = {}; });
}

void CharacterPlayerStat::InitializeStat() {
    const StatSystem* stats = StatSystem::TryGetInstance();
    if (!stats) return;

    // Taken before the maximum is overwritten: 50 of 200 is a share of 0.25, which becomes 75 when
    // the new maximum is 300. A maximum of zero counts as full health and avoids the division.
    const BigWrapper share = _health.MaximumHealth == 0 ? 1 : _health.CurrentHealth() / _health.MaximumHealth;
    _health.InitialHealth = _health.MaximumHealth = stats->HP().Value();
    _health.SetHealth(share * _health.MaximumHealth);
    _health.Points = {stats->MissPoint().Value(), stats->HitPoint().Value(), stats->DEF().Value(),
                      stats->PenetrationPoint().Value()};
    Object().RequireComponent<CharacterHandleWeapon>().CurrentWeapon().TimeBetweenUses = TimeBetweenUses;

    const float attackBonus = StatsExtensions::GetModifyPercent(EStats::ATKSpeed, stats->ATKSpeed()).ToF32();
    const float moveBonus = StatsExtensions::GetModifyPercent(EStats::MoveSpeed, stats->MoveSpeed()).ToF32();
    auto& movement = Object().RequireComponent<CharacterMovement>();
    // Built from WalkSpeed each time, so repeated calls do not pile up the bonus.
    movement.MovementSpeed = movement.WalkSpeed + moveBonus;
    // A bonus of 0.4 gives 0.4 * 0.5 + 1 = 1.2, and no bonus gives 1.
    _currentAttackSpeed = attackBonus * AnimationSpeedPerBonus + 1;
    _currentMoveSpeed = moveBonus * AnimationSpeedPerBonus + 1;
}

void CharacterPlayerStat::OnPlayerDeath() {
    _deathReport = After(DeathReportDelay, [] { TriggerEvent(game_events::OnCharacterDeath{}); });
}

// The field is flat: nothing lifts him or his model.
void CharacterPlayerStat::Update() {
    Object().SetPosition(Object().Position() * Vec3(1, 0, 1));
    if (SceneObject* model = Owner().Model()) model->SetPosition(model->Position() * Vec3(1, 0, 1));
}

void CharacterPlayerStat::UpdateAnimator(Animator& animator) {
    animator.SetFloat(AttackSpeedParameter, _currentAttackSpeed);
    animator.SetFloat(MoveSpeedParameter, _currentMoveSpeed);
}

void CharacterPlayerStat::OnStageChanged() {
    _health.Revive();
    // Refilled before InitializeStat, which keeps the share of health: full health stays full
    // under the new maximum.
    _health.ResetHealthToMaxHealth();
    InitializeStat();
    _health.UpdateHealthBar(true);
    _health.SetHealth(_health.CurrentHealth());
}

void CharacterPlayerStat::OnStageEnded() {
    Object().RequireComponent<CharacterMovement>().SetMovement(Vec2(0));
    InitializeStat();
}

// A dungeon run does all of this for its first batch only.
void CharacterPlayerStat::WarnOfLowStats() {
    if (_isShowed) return;
    if (const auto* stage = StageSystem::TryGetInstance()) {
        WarnIfBelow(stage->CurrentStageRecord());
    } else if (DungeonSystem::HasInstance()) {
        // Set only here, so the early return above does not silence the waves of a stage.
        _isShowed = true;
        WarnIfBelow(DungeonSystem::Instance().CurrentDungeon());
    }
    _health.UpdateHealthBar(true);
    _health.SetHealth(_health.CurrentHealth());
}

}  // namespace lf
