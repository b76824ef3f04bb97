/*
 * Carries a run from its start to its result, leaving the waves and the counting to subclasses.
 * DungeonStart loads the table row and calls Begin; monsters made through Spawn are tracked by id,
 * and each death is taken off that set before OnKill hears of it. DungeonEnd judges the count,
 * waits for WindDown and a popup, and then calls Finish, while ForceDungeonEnd goes there
 * directly. Finish clears the monsters and announces the outcome.
 */
#include "battle/dungeon/dungeon_controller.h"

#include "app/sound/sound_utils.h"
#include "battle/battle_reports.h"
#include "battle/dungeon/dungeon_spawn_inspector.h"
#include "battle/spawning/spawner_system.h"
#include "contracts/dungeon_events.h"
#include "contracts/hud_events.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "foundation/enumerable_utils.h"
#include "foundation/random_utils.h"
#include "sound_names.h"

namespace lf {
namespace {

constexpr int ClearTitleText = 1100002;
constexpr int DefeatPopupSeconds = 2;
constexpr double DropFlightHeadStart = 1;

// A scene without an inspector is a setup error, so this throws with the scene's name and callers
// never have to check for null.
const DungeonSpawnInspector& Arena() {
    const auto* inspector = Scenes::FindFirst<DungeonSpawnInspector>(false);
    if (!inspector) throw std::logic_error("The scene " + Scenes::ActiveName() + " has no DungeonSpawnInspector");
    return *inspector;
}

// Listens only after the request, which closes whatever the popup was showing before.
template <class Closed, class Request>
Task<> ShowUntil(Request request) {
    TriggerEvent(request);
    co_await TaskUtils::WaitForEvent<Closed>();
}

// Both parameters are taken by value, so the coroutine itself keeps the notice alive through the
// delay.
Task<> NoticeAfter(float seconds, std::function<void()> notice) {
    co_await Delay(seconds);
    notice();
}

}  // namespace

int DungeonData::TotalMonsterCount() const {
    return EnumerableUtils::Sum(Monsters, [](const MonsterGroup& group) { return BigWrapper(group.Count); }).ToI32();
}

// Looked up by key at each call, so the result follows _currentDungeonKey when that changes.
const DungeonDataField& DungeonController::CurrentDungeon() const { return Row<DungeonDataTable>(_currentDungeonKey); }

const DungeonRewardDataField& DungeonController::CurrentDungeonReward() const {
    return Row<DungeonRewardDataTable>(_currentDungeonKey);
}

EDungeonType DungeonController::CurrentDungeonType() const { return CurrentDungeon().Type; }

void DungeonController::OnEnable() {
    WhileEnabled().Listen<dungeon_events::OnStartedDungeon>(
        [this](const dungeon_events::OnStartedDungeon& run) { _currentDungeonKey = run.DungeonKey; });
    WhileEnabled().Listen<OnMonsterDead>([this](const OnMonsterDead& monster) {
        // Erased before OnKill, because subclasses compare AliveCount with 0 there: at the last
        // kill the set must already be empty.
        _mobIdSet.erase(monster.ID);
        // The fight may go on behind the defeat popup, but it brings no more waves.
        if (!_hasEnded) OnKill(monster);
    });
}

void DungeonController::DungeonStart(int dungeonKey) {
    _currentDungeonKey = dungeonKey;
    const DungeonDataField& dungeon = CurrentDungeon();
    // Filled before Begin, which reads the groups, the boss and the clear count through Data.
    _currentDungeonData = {
        .Monsters = {{{dungeon.MobID01, dungeon.MobCount01}, {dungeon.MobID02, dungeon.MobCount02}}},
        .BossMonsterKey = dungeon.BossMobID,
        .ClearCount = ClearCountOf(dungeon),
    };
    _currentCount = 0;
    battle_reports::DungeonStarted(dungeon);
    SoundUtils::TryPlaySfx(SoundNames::DungeonEnter);
    Begin();
}

// Only ids recorded here count as alive. The death of a monster spawned by other means still
// reaches OnKill, but does not change AliveCount.
int DungeonController::Spawn(const Vec3& position, int mobID, bool isBoss) {
    const int id = SpawnerSystem::Instance().Spawn(position, mobID, isBoss);
    _mobIdSet.insert(id);
    return id;
}

void DungeonController::SpawnGroups() {
    const auto& points = Arena().MonsterSpawnPositionList();
    const auto shuffled = RandomUtils::RandomElements(points, Data().TotalMonsterCount());
    auto next = shuffled.begin();
    for (const auto& [mobID, count] : Data().Monsters) {
        for (int i = 0; i < count; ++i) {
            // Once the shuffled points run out, the rest get random ones and may share. If 8
            // points come back for 12 monsters, the last 4 are placed at random.
            const SceneObject* point = next != shuffled.end() ? *next++ : RandomUtils::RandomElement(points);
            Spawn(point->Position(), mobID);
        }
    }
}

Vec3 DungeonController::ArenaBossPoint() { return Arena().BossSpawnPoint().Position(); }

void DungeonController::ReportProgress(int goal) const {
    TriggerEvent(dungeon_events::OnDungeonProgress{static_cast<float>(_currentCount), static_cast<float>(goal)});
}

void DungeonController::Later(float seconds, std::function<void()> notice) {
    Life().Run(NoticeAfter(seconds, std::move(notice)));
}

Task<> DungeonController::GatherDrops() {
    TriggerEvent(spawner_events::OnGetDroppedObject{});
    // Gives the drops a second to fly before the caller goes on.
    co_await Delay(DropFlightHeadStart);
}

void DungeonController::DungeonEnd(bool showContinuePopup) {
    // Set here and not at the end of the coroutine, so kills during WindDown or the popup no
    // longer reach OnKill and cannot change the count.
    _hasEnded = true;
    Life().Run(ShowResult(showContinuePopup));
}

// The caller's verdict stands without a look at the count. There is no WindDown and no popup, and
// the reward multiplier is 1.
void DungeonController::ForceDungeonEnd(bool cleared) {
    _hasEnded = true;
    Finish(cleared, 1);
}

Task<> DungeonController::ShowResult(bool showContinuePopup) {
    // The verdict and the multiplier are fixed before WindDown, which may dispose of monsters and
    // take time. A count equal to the clear count is enough: 15 of 15 clears, 14 does not.
    const bool cleared = _currentCount >= Data().ClearCount;
    const float multiplier = cleared ? RewardMultiplier() : 1;
    co_await WindDown();

    if (cleared) {
        SoundUtils::TryPlaySfx(SoundNames::DungeonClear);
        co_await ShowUntil<reward_events::OnClosed>(reward_events::OnRequestShowWithTimer{
            LthEntry::New(ClearTitleText), _waitDuration, CurrentDungeonReward().GetRewardAddModify(multiplier)});
    } else if (showContinuePopup) {
        // A defeat without showContinuePopup skips this and goes straight on to Finish.
        co_await ShowUntil<continue_events::OnClosed>(
            continue_events::OnRequestShow{.Delay = DefeatPopupSeconds, .RemoveButtonEvent = true});
    }
    Finish(cleared, multiplier);
}

void DungeonController::Finish(bool cleared, float rewardMultiplier) {
    // Comes first, so the listeners of OnEndedDungeon find the monsters already disposed of.
    SpawnerSystem::Instance().DisposeAll();
    battle_reports::DungeonEnded(CurrentDungeon(), cleared);
    TriggerEvent(dungeon_events::OnEndedDungeon{_currentDungeonKey, cleared, CurrentDungeonType(), rewardMultiplier});
}

}  // namespace lf
