/*
 * Ties the bingo board to the save, the inventory and the day's plays. A play marks a cell, and
 * the board's check calls back to pay lines and a full board into one pot of winnings; the board's
 * update is then stored, and the pot is granted last. After a load, Restore first reads the record
 * and the counters, and StartEvent then drops an older event's counts, builds the board and its
 * reward slots, and starts the daily refill. The stored record changes on a play or a new event,
 * while the live board can already be a fresh one.
 */
#include "content/events/bingo_event_system.h"

#include "contracts/application_utils.h"
#include "contracts/inventory_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/event_tables.h"
#include "foundation/enumerable_utils.h"

namespace lf {
namespace {

constexpr double RefillCheckSeconds = 1;
constexpr char RewardSource[] = "bingoReward";

}  // namespace

ItemCounts BingoEventSystem::ActiveRandomBingoSlot() {
    BingoBoardSlot* slot = _bingoBoard.GetRandomSlot();
    if (!slot) {
        ApplicationUtils::ShowNotice(NoSlotText);
        return {};
    }
    // From here to the exchange below, Add gathers the cell's prize and whatever the check pays,
    // so that they are granted together.
    _cachedEeward.clear();
    Add(slot->OnCollected(true));
    _bingoBoard.CheckBingo();  // pays the lines and the board, then stores the board
    ItemCounts won = std::exchange(_cachedEeward, {});
    TriggerEvent(inventory_events::OnRequestAddItem{won, RewardSource});
    return won;
}

// The order matters: ResetBoard sets the line count to 0 and drops the full-board flag, which the
// two payments before it read. The last cell of a board can thus still win the rewards for its
// final lines.
void BingoEventSystem::OnBingoCheckComplete() {
    OnBingoClear();
    OnBingoAllClear();
    ResetBoard();
}

void BingoEventSystem::OnBingoClear() {
    const int lines = CurrentBingoLineClearCount.Value();
    // Slots that have paid answer (0, 0), so going through all of them after each play pays just
    // the newly reached thresholds.
    for (BingoRewardSlot& slot : _lineRewardSlots) Add(slot.OnRequestReward(lines));
}

void BingoEventSystem::OnBingoAllClear() {
    if (!AllClear.Value()) return;
    // The count is raised before the slots are asked, so the first full board reaches a threshold
    // of 1.
    CurrentBingoAllClearCount.Set(CurrentBingoAllClearCount.Value() + 1);
    for (BingoRewardSlot& slot : _clearRewardSlots) Add(slot.OnRequestReward(CurrentBingoAllClearCount.Value()));
}

// Each board reward is paid once an event, so only the line rewards start over.
void BingoEventSystem::ResetBoard() {
    if (!AllClear.Value()) return;
    _bingoBoard.ResetBingo();
    InitLineRewardSlots();
}

void BingoEventSystem::Awake() {
    Life().Add(_bingoBoard.OnCheckComplete().Subscribe([this] { OnBingoCheckComplete(); }));
}

void BingoEventSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] { StartEvent(); });
    // Copies the raised state into the record and writes it. After a full board this is the full
    // grid, which InitBingo replaces at the next load.
    WhileEnabled().Listen<OnUpdateBingoBoard>([this](const OnUpdateBingoBoard& board) {
        _cachedCurrentBingoProgressConfig = {board.BingoProgress, board.BingoLineRewardCount, board.BingoClearCount};
        Store();
    });
}

void BingoEventSystem::Restore() {
    // The refill comes before the plays are tied to their save keys; done afterwards, it would put
    // the daily 3 over the counts in the save.
    _plays.Refill();
    _cachedCurrentBingoProgressConfig =
        SaveManager::Get<BingoBoardConfig>(save_keys::BingoBoardConfig).value_or(BingoBoardConfig{});
    // The board's constructor bound these two counters, and loading a board does not set them, so
    // they are taken from the record here.
    CurrentBingoLineClearCount.Set(_cachedCurrentBingoProgressConfig.BingoLineRewardCount);
    CurrentBingoAllClearCount.Set(_cachedCurrentBingoProgressConfig.BingoClearCount);
    Life().Add(SaveUtils::GetOrSetAndObserve(_plays.Ads, save_keys::BingoLeftAdBingoCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_plays.Free, save_keys::BingoLeftFreeBingoCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_dailyBingoTime, save_keys::LastBingoTime));
    Life().Add(SaveUtils::GetOrSetAndObserve(_eventID, save_keys::BingoEventId));
}

void BingoEventSystem::StartEvent() {
    if (_eventID.Value() != CurrentEventId) {
        _eventID.Set(CurrentEventId);
        _plays.StartOver(BINGO_COIN_KEY);
        CurrentBingoLineClearCount.Set(0);
        CurrentBingoAllClearCount.Set(0);
        // The record too, or the next scene would bring the old event's counts back.
        _cachedCurrentBingoProgressConfig.BingoLineRewardCount = _cachedCurrentBingoProgressConfig.BingoClearCount = 0;
        Store();
    }
    // Follows the event check, because it ticks off rewards by the record's counts, which a new
    // event has just set to 0.
    InitBingo();
    Life().Run(SubRoutineForBingoRefresh());
}

// Takes on the stored board and ticks off the rewards that it has paid. A stored full board has been paid for, and is
// replaced.
void BingoEventSystem::InitBingo() {
    // Slots for which the table has no row must not keep the state of an earlier start.
    for (RewardSlots* slots : {&_lineRewardSlots, &_clearRewardSlots}) {
        for (BingoRewardSlot& slot : *slots) slot = {};
    }
    for (const auto& [key, row] : EventBingoRewardDataTable().Fields) {
        RewardSlots& slots = row.Type == EBingoRewardType::LineReward ? _lineRewardSlots : _clearRewardSlots;
        // Num is the place in the list, from 1: row 1 goes to slot 0, and rows beyond the five
        // places are left out.
        if (row.Num >= 1 && row.Num <= std::ssize(slots)) slots[row.Num - 1].InitRewardSlot(key);
    }
    const BingoBoardConfig& config = _cachedCurrentBingoProgressConfig;
    _bingoBoard.LoadBingoBoard(config);
    // The returned prizes are dropped on purpose: a stored count of 3 ticks off the thresholds up
    // to 3 without paying them again.
    for (BingoRewardSlot& slot : _lineRewardSlots) slot.OnRequestReward(config.BingoLineRewardCount);
    for (BingoRewardSlot& slot : _clearRewardSlots) slot.OnRequestReward(config.BingoClearCount);
    ResetBoard();
}

// Initialising a slot again takes its tick off, which lets the fresh board win the line rewards
// anew.
void BingoEventSystem::InitLineRewardSlots() {
    for (const auto& [key, row] : EventBingoRewardDataTable().Fields) {
        const bool hasSlot = row.Num >= 1 && row.Num <= std::ssize(_lineRewardSlots);
        if (row.Type == EBingoRewardType::LineReward && hasSlot) _lineRewardSlots[row.Num - 1].InitRewardSlot(key);
    }
}

void BingoEventSystem::Add(BingoPrize prize) {
    // Item key 0 stands for no prize. Prizes of the same item are added up into one entry.
    if (prize.first != 0) EnumerableUtils::PlusOrAdd(_cachedEeward, prize.first, prize.second);
}

// Every second, for the life of the system.
Task<> BingoEventSystem::SubRoutineForBingoRefresh() {
    for (;;) {
        co_await Delay(RefillCheckSeconds);
        RefillAtNewDay();
    }
}

// Only a later day counts, or setting the clock back and forth would give plays without end.
void BingoEventSystem::RefillAtNewDay() {
    // Whole days are compared, so going from 23:59 to 00:00 refills the plays, while two times on
    // the same day do not.
    if (DateTime::Now().Date() <= _dailyBingoTime.Value().Date()) return;
    _dailyBingoTime.Set(DateTime::Now());
    _plays.Refill();
}

void BingoEventSystem::Store() const {
    SaveManager::TrySet(save_keys::BingoBoardConfig, _cachedCurrentBingoProgressConfig);
}

}  // namespace lf
