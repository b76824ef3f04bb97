/*
 * Turns one table row into the state of a pooled character and runs its first moments on the
 * field. Init writes health, points and speeds and picks the brain; OnEnable then starts the work
 * that lasts for one use and reads _isBoss and _mobID, so Init has to come first. Two flags steer
 * the physics step: an ordinary monster is held on its spawn point for half a second, while a boss
 * is left alone until its landing is over.
 */
#include "battle/monsters/monster_controller.h"

#include "battle/monsters/ai_brain_monster.h"
#include "contracts/spawner_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/world/health_bar.h"
#include "growth/profile/game_setting_system.h"
#include "growth/stats/stat_system.h"
#include "kit/characters/animator_parameters.h"
#include "kit/characters/character_controller.h"
#include "kit/characters/character_movement.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/weapons/character_handle_weapon.h"
#include "kit/weapons/melee_weapon.h"

namespace lf {
namespace {

constexpr float Thousandth = 0.001f;
constexpr float BasisPoint = 0.0001f;
constexpr float SpawnHoldSeconds = 0.5f;
constexpr float FallSeconds = 2.6f;
constexpr float GrowSeconds = 0.5f;
constexpr float LandSeconds = 0.5f;

// The growth factor is a 32-bit float on purpose: the tables are balanced against its inexact powers.
BigWrapper HealthOf(const MonsterDataField& row) {
    // The factor counts in ten-thousandths and is raised to the level: HP 100 with a factor of
    // 11000 at level 2 gives 100 * 1.1 * 1.1, about 121.
    return row.HP * BigWrapper(static_cast<float>(row.ExponentValue_HP) * BasisPoint).Pow(row.MonsterLevel);
}

CombatPoints PointsOf(const MonsterDataField& row) { return {row.Miss, row.Hit, row.DEF, row.Penetration}; }

void Arm(DamageOnTouch& area, const MonsterDataField& row) {
    // The weakening is a share of the attack: ATK 200 with 0.25 gives 150. A share above 1 ends at
    // 0 rather than at negative damage, and without a StatSystem the table's attack stands.
    const BigWrapper weakening = StatSystem::HasInstance() ? StatSystem::Instance().MobATKPer() : 0;
    area.SetDamage(BigWrapper::Max(row.ATK - row.ATK * weakening, 0));
    // A monster's blow is never critical (the hero takes no critical hits), so these only stand at their neutral 1.
    area.Stats = {PointsOf(row)};
    area.Stats.ATKSkill = area.Stats.CriDmgPer = area.Stats.SuperCriDmgPer = area.Stats.Superx2CriDmgPer = 1;
    area.Stats.CriPer = area.Stats.SuperCriPer = area.Stats.Superx2CriPer = 1;
}

}  // namespace

// The body's own mask is taken here, before any hold can empty it, so that HoldInPlace can give it
// back.
MonsterController::MonsterController()
    : _character(Object().RequireComponent<Character>()),
      _health(Object().RequireComponent<Health>()),
      _healthBar(Object().GetComponent<HealthBar>()),
      _movement(Object().RequireComponent<CharacterMovement>()),
      _weapon(Object().RequireComponent<CharacterHandleWeapon>().CurrentWeapon()),
      _normalBrain(Object().Require<AIBrainMonster>("NormalBrain")),
      _bossBrain(Object().Require<AIBrainMonster>("BossBrain")),
      _initialScale(Object().LocalScale),
      _blockedBy(_character.Controller().Body().BlockedBy) {}

void MonsterController::Init(int id, int mobID, const MonsterDataField& row, bool isBoss) {
    _id = id;
    _mobID = mobID;
    _isBoss = isBoss;
    // Init runs again for each spawn of the same object; without this, the handlers of the earlier
    // use would still answer alongside the new ones.
    _bindings.Clear();
    if (const auto* settings = GameSettingSystem::TryGetInstance()) {
        _bindings.Observe(settings->IsDamage, [this](bool isOn) { _health.IsFloatingTextFeedback = isOn; });
    }

    _health.InitialHealth = _health.MaximumHealth = HealthOf(row);
    _bindings.Observe(_health.OnDeath, [this] { Health_OnDeath(); });
    _health.Points = PointsOf(row);
    _health.ResetHealthToMaxHealth();
    // Times and speeds stand in the table as thousandths: a cooldown of 1500 becomes 1.5.
    _weapon.TimeBetweenUses = static_cast<float>(row.ATKCooltime) * Thousandth;
    _movement.WalkSpeed = _movement.MovementSpeed = static_cast<float>(row.MoveSpeed) * Thousandth;

    _currentAttackSpeed = static_cast<float>(row.ATKSpeed) * Thousandth;
    _currentMoveSpeed = _movement.MovementSpeed;

    if (!_character.GetAnimator()) AttachModel();
    WriteSpeeds();
    SetAI(isBoss);
    Object().LocalScale = _initialScale;
    Object().LocalPosition.y = 0;
    // Read after the height is set to 0, because the hold in FixedUpdate puts the monster back on
    // exactly this point unless SetInitialPosition replaces it.
    _initialPosition = Object().Position();
}

// An ordinary monster starts with the cutscene flag true and the effect flag false, so FixedUpdate
// holds it. A boss starts the other way round, so FixedUpdate skips it until Land sets the
// cutscene flag, and from then on only pins its height.
void MonsterController::SetAI(bool isBoss) {
    _character.SetBrain(isBoss ? _bossBrain : _normalBrain);
    _character.UnFreeze();
    _shouldUpdateForCutscene = !isBoss;
    _shouldUpdateForEffect = isBoss;
    freezetimer = 0;
    HoldInPlace(!isBoss);
    if (isBoss) _bindings.Observe(_health.OnHit, [this] { Health_OnHit(); });
}

void MonsterController::AttachModel() {
    if (const auto* animator = Object().GetComponentInChildren<Animator>()) _character.SetModel(&animator->Object());
}

void MonsterController::OnEnable() {
    Scope& use = WhileEnabled();
    use.Run(ArmWeapon());
    if (!_isBoss) return;

    using namespace cutscene_events;
    use.Listen<OnCutsceneStarted>([this](const OnCutsceneStarted& event) { BeginEntrance(event.CutsceneType); });
    use.Listen<OnCutsceneCompleted>([this] { EndEntrance(); });
    use.Listen<OnRequestMonsterBigger>([this] { WhileEnabled().Run(GrowAndLand()); });
}

void MonsterController::Update() { WriteSpeeds(); }

void MonsterController::WriteSpeeds() const {
    Animator* animator = _character.GetAnimator();
    if (!animator) return;
    animator->SetFloat(AttackSpeedParameter, _currentAttackSpeed);
    animator->SetFloat(MoveSpeedParameter, _currentMoveSpeed);
}

void MonsterController::FixedUpdate() {
    if (!_shouldUpdateForCutscene) return;
    if (!_shouldUpdateForEffect) {
        Object().SetPosition(_initialPosition);
        freezetimer += Time::DeltaTime();
        // Once the sum of the physics steps passes 0.5 seconds, movement and the body's mask come
        // back, and later steps no longer touch the position on the ground.
        if (freezetimer > SpawnHoldSeconds) {
            _shouldUpdateForEffect = true;
            freezetimer = 0;
            HoldInPlace(false);
        }
    }
    Object().LocalPosition.y = 0;
}

// The crowd may not push it meanwhile, or it would tremble on its spot.
void MonsterController::HoldInPlace(bool isHeld) {
    _movement.SetEnabled(!isHeld);
    _character.Controller().Body().BlockedBy = isHeld ? LayerMask() : _blockedBy;
}

// A dead boss reports no more hits and follows the damage setting no longer, until it is given its next row.
void MonsterController::Health_OnDeath() {
    if (_isBoss) _bindings.Clear();
}

void MonsterController::Health_OnHit() {
    TriggerEvent(spawner_events::OnBossHpChanged(_health.CurrentHealth(), _health.MaximumHealth));
}

Task<> MonsterController::ArmWeapon() {
    if (!_healthBar) co_return;
    // A boss's bar is the one at the top of the screen.
    _healthBar->SetEnabled(!_isBoss);
    _healthBar->Initialization();

    co_await NextFrame();
    if (_isBoss) _weapon.DelayBeforeUse = 0;
    const MonsterDataField* row = FindRow<MonsterDataTable>(_mobID);
    if (!row || !_weapon.DamageArea()) co_return;
    // The weapon shows its area only for the moment of a blow.
    if (auto* melee = dynamic_cast<MeleeWeapon*>(&_weapon)) melee->DisableDamageArea();
    Arm(*_weapon.DamageArea(), *row);
}

// It neither fights nor can be found while the camera is on it.
void MonsterController::BeginEntrance(ECutsceneType type) {
    _movement.SetEnabled(false);
    _character.Freeze();
    _character.Controller().Body().SetEnabled(false);
    if (type == ECutsceneType::Dungeon) {
        // The full size has to be saved before the scale goes to zero, as GrowAndLand grows
        // towards it.
        _initialScale = Object().LocalScale;
        Object().LocalScale = Vec3(0);
    }
    // Only this type falls at once; after a dungeon entrance the landing waits for the request
    // that makes the boss bigger.
    if (type == ECutsceneType::BossCutScene) WhileEnabled().Run(Land(FallSeconds));
}

void MonsterController::EndEntrance() {
    _movement.SetEnabled(true);
    _character.UnFreeze();
    // A boss that died during the entrance keeps its body switched off.
    _character.Controller().Body().SetEnabled(!_health.IsDead());
}

// Once down, it stands on the field and the physics step keeps it there.
Task<> MonsterController::Land(float seconds) {
    // The cutscene flag is raised only after the fall. Raised earlier, it would let FixedUpdate
    // set the height to 0 at each step and cut the fall short.
    co_await Animate({.From = Object().LocalPosition.y, .To = 0, .Duration = seconds, .Ease = EEase::InQuad},
                     [this](float height) { Object().LocalPosition.y = height; });
    Object().LocalPosition.y = 0;
    _shouldUpdateForCutscene = true;
}

Task<> MonsterController::GrowAndLand() {
    // The starting size is copied once, since the animation overwrites LocalScale as it goes;
    // reading it afresh each time would compound the growth.
    const Vec3 from = Object().LocalScale;
    co_await Animate({.Duration = GrowSeconds, .Ease = EEase::InQuad},
                     [this, from](float share) { Object().LocalScale = Lerp(from, _initialScale, share); });
    co_await Land(LandSeconds);
    // Sent once the boss is down, after half a second of growing and half a second of landing.
    TriggerEvent(cutscene_events::OnRequestShowBossSpawnEffect{EBossSpanwEffectType::Land});
}

}  // namespace lf
