#pragma once

#include "content/events/bingo_board_config.h"
#include "content/events/daily_plays.h"
#include "contracts/item_counts.h"
#include "contracts/item_keys.h"
#include "engine/core/date_time.h"
#include "engine/scene/singleton.h"

namespace lf {

// The bingo event. A play marks a random cell and wins its item; lines and full boards win more, and a full board is
// replaced by a fresh one. The day's plays come back at local midnight.
class BingoEventSystem : public Singleton<BingoEventSystem> {
public:
    using EBingoType = EPlayType;

    static constexpr int BINGO_COIN_KEY = item_keys::BingoCoin;
    // Raise it for a new event: the coins and the counters of an earlier one are dropped.
    static constexpr int CurrentEventId = 2001;

    // A play has changed the board.
    struct OnUpdateBingoBoard {
        int CollectedCell = 0;
    };

    const Reactive<int>& LeftAdBingoCount() const { return _plays.Ads; }
    const Reactive<int>& LeftFreeBingoCount() const { return _plays.Free; }
    const BingoBoardConfig& CurrentBingoProgressConfig() const { return _board; }

    // Pays for one play. An advertisement play is paid before its advertisement, and is not given back.
    bool TryCanBingo(EBingoType type) { return _plays.TryPay(type, BINGO_COIN_KEY); }
    // Makes a play that has been paid for, and gives what it won. That is granted at once, so that no save holds the
    // price without the prize.
    ItemCounts ActiveRandomBingoSlot();

private:
    void OnEnable() override;

    void Restore();
    void StartEvent();
    void RefillAtNewDay();
    void Store() const;

    BingoBoardConfig _board;
    DailyPlays _plays;
    Reactive<DateTime> _dailyBingoTime;
    Reactive<int> _eventID;
};

}  // namespace lf
