/*
 * Turns a request for a dungeon into a scene change, and the end of a run into its record, its pay
 * and the way out. Enter stores the request in the Trip, which the next scene's systems read;
 * Settle writes down the result at once and lets MoveOn choose the next scene two seconds later.
 * Cleared keys and sweep counts come from the save instead, and are there only after BindSave.
 * Sweep stands apart from this path: it pays for tickets without leaving the scene.
 */
#include "battle/dungeon/dungeon_reward_system.h"

#include "app/scenes/scene_loading_manager.h"
#include "contracts/dialog_events.h"
#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "engine/core/log.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/advancement_system.h"

namespace lf {
namespace {

using dungeon_events::OnEndedDungeon;
using dungeon_events::OnRequestStartDungeon;

constexpr double SecondsBeforeLeaving = 2;
constexpr int NotEnoughTicketsText = 1100010;
constexpr char RewardSource[] = "dungeonReward";

// What one scene's system hands on to the next.
struct Trip {
    int StartDungeonID = DungeonRewardSystem::NoDungeon;
    bool IsAutoEnter = false;
    // Empty until a run has failed.
    std::optional<EDungeonType> FailedDungeonType;
};

// Null for a kind that is never run.
const char* SceneOf(EDungeonType type) {
    switch (type) {
        case EDungeonType::Enchant:
            return "Dungeon_Enchant";
        case EDungeonType::Treasure:
            return "Dungeon_Gold";
        case EDungeonType::Magic:
            return "Dungeon_Magic";
        case EDungeonType::Holy:
            return "Dungeon_Holy";
        case EDungeonType::Pet:
            return "Dungeon_Pet";
        case EDungeonType::Upgrade:
            return "Dungeon_Advancement";
        default:
            return nullptr;
    }
}

// The levels 1, 2, 3, 4... award the steps 1, 2, 3, 11...
int AdvancementOf(const DungeonDataField& dungeon) {
    constexpr int StepsPerTier = 3, KeysPerTier = 10;
    const int below = dungeon.Chapter - 1;
    // The division comes first and drops the remainder. Chapter 6 has 5 below it: 5 / 3 * 10 is
    // 10, 5 % 3 is 2, and with the 1 added that makes step 13.
    return below / StepsPerTier * KeysPerTier + below % StepsPerTier + 1;
}

}  // namespace

int DungeonRewardSystem::StartDungeonID() { return PerRun<Trip>().StartDungeonID; }
bool DungeonRewardSystem::IsAutoEnter() { return PerRun<Trip>().IsAutoEnter; }
void DungeonRewardSystem::SetAutoEnter(bool isAutoEnter) { PerRun<Trip>().IsAutoEnter = isAutoEnter; }
std::optional<EDungeonType> DungeonRewardSystem::FailedDungeonType() { return PerRun<Trip>().FailedDungeonType; }

void DungeonRewardSystem::OnEnable() {
    WhileEnabled().Listen<SaveManager::OnLoaded>([this] { BindSave(); });
    WhileEnabled().Listen(this, &DungeonRewardSystem::Enter);
    WhileEnabled().Listen(this, &DungeonRewardSystem::Settle);
}

void DungeonRewardSystem::BindSave() {
    _clearedDungeonKeys = SaveUtils::GetOrSet(save_keys::ClearedDungeonKeys, std::set{NoDungeon});
    // Goes through the described enumerators, so a new kind gets its counter without a change
    // here. Sweep relies on the entries made by this loop. A std::map keeps its values in place
    // while others are added, so a counter that is already observed does not move.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<EDungeonType>>([this](auto type) {
        if (type.value == EDungeonType::None) return;
        Life().Add(SaveUtils::GetOrSetAndObserve(_usedSweepCounts[type.value], save_keys::UsedSweepCount(type.value)));
    });
}

// Clears both the set in memory and the saved one. NoDungeon stays in as the sole key, so
// IsClearedDungeon(NoDungeon) is true afterwards.
void DungeonRewardSystem::RemoveAllClearedDungeonKey() {
    _clearedDungeonKeys = {NoDungeon};
    SaveManager::TrySet(save_keys::ClearedDungeonKeys, _clearedDungeonKeys);
}

void DungeonRewardSystem::Enter(const OnRequestStartDungeon& request) {
    if (_isEntering) return;
    const auto* row = FindRow<DungeonRewardDataTable>(request.DungeonKey);
    const char* scene = row ? SceneOf(row->Type) : nullptr;
    if (!scene) return Log::Warning("There is no dungeon with the key " + std::to_string(request.DungeonKey));

    // Set only after the checks, so that a request with an unknown key does not block a good one
    // after it. From here on, further requests to this system are dropped while the scene changes.
    _isEntering = true;
    // Must be written before the scene is loaded: the DungeonSystem over there takes its level
    // from StartDungeonID.
    PerRun<Trip>().StartDungeonID = request.DungeonKey;
    SetAutoEnter(request.IsAutoEnter);
    SceneLoadingManager::LoadScene(scene);
}

void DungeonRewardSystem::Settle(const OnEndedDungeon& result) {
    // The result is captured by copy, because the event it refers to need not last until the delay
    // is over.
    Life().Run(After(SecondsBeforeLeaving, [this, result] { MoveOn(result); }));
    if (result.IsSuccess) {
        RecordClear(result);
    } else {
        PerRun<Trip>().FailedDungeonType = result.DungeonType;
    }
}

// All in one frame, so that no save holds the clear without what it earns: a cleared level cannot be entered again.
void DungeonRewardSystem::RecordClear(const OnEndedDungeon& result) {
    _clearedDungeonKeys.insert(result.DungeonKey);
    SaveManager::TrySet(save_keys::ClearedDungeonKeys, _clearedDungeonKeys);

    const auto reward = Row<DungeonRewardDataTable>(result.DungeonKey).GetRewardAddModify(result.RewardMultiplier);
    TriggerEvent(inventory_events::OnRequestAddItem{reward, RewardSource});

    const auto& dungeon = Row<DungeonDataTable>(result.DungeonKey);
    // A step without a row in the advancement table raises nothing. Chapter 4, for one, completes
    // step 11 only if the table has a row 11.
    if (dungeon.Type == EDungeonType::Upgrade && FindRow<AdvancementDataTable>(AdvancementOf(dungeon))) {
        TriggerEvent(AdvancementSystem::OnCompleteAdvancement{AdvancementOf(dungeon)});
    }
}

void DungeonRewardSystem::MoveOn(const OnEndedDungeon& result) const {
    const auto* next = FindRow<DungeonDataTable>(result.DungeonKey + 1);
    // Read after the delay, so switching auto-enter off during those two seconds still counts. The
    // levels of a kind have consecutive keys; after the last one, the next key is either missing
    // or of another kind, and the way leads back to the stage.
    if (result.IsSuccess && IsAutoEnter() && next && next->Type == result.DungeonType) {
        // Comes back to Enter, which overwrites the auto-enter flag with the one in the request.
        // It has to be true here for the chain to go on past the next level.
        TriggerEvent(OnRequestStartDungeon{next->Key, true});
    } else {
        SceneLoadingManager::LoadScene(scene_names::Stage);
    }
}

void DungeonRewardSystem::Sweep(int dungeonID, int count) {
    if (count < 1) return;
    const auto& row = Row<DungeonRewardDataTable>(dungeonID);
    BaseItem& tickets = InventorySystem::Instance().GetItem(GetSweepItemKey(row.Type));
    // The tickets are taken before anything is paid, and a failed take leaves the method with no
    // reward, event or count.
    if (!tickets.TryTake(count)) {
        return TriggerEvent(
            dialog_events::OnRequestShow{.Type = EWindowType::No, .Description = LthEntry::New(NotEnoughTicketsText)});
    }

    ItemCounts rewards;
    // One merged payout instead of `count` single ones: an item worth 300 a sweep gives 1500 for a
    // count of 5.
    for (const auto& [key, each] : row.SweepRewardItems) rewards.emplace_back(key, BigWrapper(each) * count);

    TriggerEvent(inventory_events::OnRequestAddItem{rewards, RewardSource});
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), rewards});
    TriggerEvent(OnSweeped{dungeonID, rewards});
    // `at` throws for a kind without an entry, so a sweep needs BindSave to have run.
    Reactive<int>& used = _usedSweepCounts.at(row.Type);
    used.Set(used.Value() + count);
}

}  // namespace lf
