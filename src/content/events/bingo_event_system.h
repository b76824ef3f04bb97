#pragma once

#include "content/events/bingo_board.h"
#include "content/events/bingo_board_config.h"
#include "content/events/daily_plays.h"
#include "contracts/item_counts.h"
#include "contracts/item_keys.h"
#include "data/tables/database_manager.h"
#include "data/tables/event_tables.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "engine/scene/singleton.h"

namespace lf {

// The bingo event. A play marks a random cell of the live board and wins its item; lines and full boards win more
// through the reward slots, and a full board is replaced by a fresh one. The day's plays come back at local midnight.
class BingoEventSystem : public Singleton<BingoEventSystem> {
public:
    using EBingoType = EPlayType;

    static constexpr int ColumNumber = BingoBoardConfig::Size;
    static constexpr int RowNumber = BingoBoardConfig::Size;
    static constexpr int ADS_BINGO_COUNT = DailyPlays::AdsPerDay;
    static constexpr int FREE_BINGO_COUNT = DailyPlays::FreePerDay;
    static constexpr int BINGO_COIN_KEY = item_keys::BingoCoin;
    // Raise it for a new event: the coins and the counters of an earlier one are dropped.
    static constexpr int CurrentEventId = 2001;

    // The reward slots of each kind that the bingo page has room for.
    static constexpr int RewardSlotsPerList = 5;
    // "There is no bingo cell left to mark."
    static constexpr int NoSlotText = 2130123;

    // The board after a play, raised by the board and stored by the system.
    using OnUpdateBingoBoard = BingoBoardUpdate;
    using RewardSlots = std::array<BingoRewardSlot, RewardSlotsPerList>;

    static std::string UniqueIdentifier() { return "BingoBoardConfig"; }
    static const lf::EventBingoDataTable& EventBingoDataTable() { return Table<lf::EventBingoDataTable>(); }
    static const lf::EventBingoRewardDataTable& EventBingoRewardDataTable() {
        return Table<lf::EventBingoRewardDataTable>();
    }

    const Reactive<int>& LeftAdBingoCount() const { return _plays.Ads; }
    const Reactive<int>& LeftFreeBingoCount() const { return _plays.Free; }
    // The record as stored.
    const BingoBoardConfig& CurrentBingoProgressConfig() const { return _cachedCurrentBingoProgressConfig; }
    const BingoBoard& Board() const { return _bingoBoard; }
    const RewardSlots& LineRewardSlots() const { return _lineRewardSlots; }
    const RewardSlots& ClearRewardSlots() const { return _clearRewardSlots; }

    // Lines completed on the live board, and boards cleared in this event.
    Reactive<int> CurrentBingoLineClearCount;
    Reactive<int> CurrentBingoAllClearCount;
    // From a full board until it is replaced.
    Reactive<bool> AllClear;

    // Pays for one play. An advertisement play is paid before its advertisement, and is not given back.
    bool TryCanBingo(EBingoType type) { return _plays.TryPay(type, BINGO_COIN_KEY); }
    // Makes a play that has been paid for, and gives what it won. That is granted at once, after the board is stored,
    // so that no save holds the price without the prize. Nothing, with a notice, when no cell is left to mark.
    ItemCounts ActiveRandomBingoSlot();

    // Pays the lines and the full board of a play; the board calls it before it raises its state.
    void OnBingoCheckComplete();
    void OnBingoClear();
    void OnBingoAllClear();
    // Replaces a full board by a fresh one, whose line rewards can be won again.
    void ResetBoard();

private:
    void Awake() override;
    void OnEnable() override;

    void Restore();
    void StartEvent();
    void InitBingo();
    void InitLineRewardSlots();
    Task<> SubRoutineForBingoRefresh();
    void RefillAtNewDay();
    void Store() const;
    void Add(BingoPrize prize);

    BingoBoardConfig _cachedCurrentBingoProgressConfig;
    BingoBoard _bingoBoard{CurrentBingoLineClearCount, CurrentBingoAllClearCount, AllClear};
    RewardSlots _lineRewardSlots;
    RewardSlots _clearRewardSlots;
    // What the play in progress has won and not yet granted.
    ItemCounts _cachedEeward;
    DailyPlays _plays;
    Reactive<DateTime> _dailyBingoTime;
    Reactive<int> _eventID;
};

}  // namespace lf
