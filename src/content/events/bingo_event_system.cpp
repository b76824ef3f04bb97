#include "content/events/bingo_event_system.h"

#include "contracts/inventory_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/event_tables.h"
#include "foundation/random_utils.h"

namespace lf {
namespace {

constexpr double RefillCheckSeconds = 1;
constexpr char RewardSource[] = "bingoReward";

// The rewards whose thresholds a counter has reached on its way from `before` to `after`.
void AddReached(ItemCounts& won, EBingoRewardType type, int before, int after) {
    for (const auto& [key, row] : Table<EventBingoRewardDataTable>().Fields) {
        if (row.Type == type && before < row.BingoClearCount && row.BingoClearCount <= after) {
            AddCount(won, row.RewardGoodsItemID01, row.RewardGoodsItemCount01);
        }
    }
}

}  // namespace

ItemCounts BingoEventSystem::ActiveRandomBingoSlot() {
    const int cell = RandomUtils::RandomElement(_board.OpenCells());
    const int linesBefore = _board.BingoLineRewardCount;
    _board.Collect(cell);

    ItemCounts won;
    if (const auto* row = FindRow<EventBingoDataTable>(cell)) {
        AddCount(won, row->RewardGoodsItemID01, row->RewardGoodsItemCount01);
    }
    AddReached(won, EBingoRewardType::LineReward, linesBefore, _board.BingoLineRewardCount);
    if (_board.OpenCells().empty()) {
        const int boardsBefore = _board.BingoClearCount++;
        AddReached(won, EBingoRewardType::BoardReward, boardsBefore, _board.BingoClearCount);
        _board.ResetBingo();
    }
    Store();
    TriggerEvent(inventory_events::OnRequestAddItem{won, RewardSource});
    TriggerEvent(OnUpdateBingoBoard{cell});
    return won;
}

void BingoEventSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] { StartEvent(); });
}

void BingoEventSystem::Restore() {
    _board = SaveManager::Get<BingoBoardConfig>(save_keys::BingoBoardConfig).value_or(BingoBoardConfig{});
    if (_board.OpenCells().empty()) _board.ResetBingo();  // A stored full board has been paid for.
    Life().Add(SaveUtils::GetOrSetAndObserve(_plays.Ads, save_keys::BingoLeftAdBingoCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_plays.Free, save_keys::BingoLeftFreeBingoCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_dailyBingoTime, save_keys::LastBingoTime));
    Life().Add(SaveUtils::GetOrSetAndObserve(_eventID, save_keys::BingoEventId));
}

void BingoEventSystem::StartEvent() {
    if (_eventID.Value() != CurrentEventId) {
        _eventID.Set(CurrentEventId);
        _plays.StartOver(BINGO_COIN_KEY);
        _board.BingoLineRewardCount = _board.BingoClearCount = 0;
        Store();
    }
    Life().Run(Every(RefillCheckSeconds, [this] { RefillAtNewDay(); }));
}

// Only a later day counts, or setting the clock back and forth would give plays without end.
void BingoEventSystem::RefillAtNewDay() {
    if (DateTime::Now().Date() <= _dailyBingoTime.Value().Date()) return;
    _dailyBingoTime.Set(DateTime::Now());
    _plays.Refill();
}

void BingoEventSystem::Store() const { SaveManager::TrySet(save_keys::BingoBoardConfig, _board); }

}  // namespace lf
