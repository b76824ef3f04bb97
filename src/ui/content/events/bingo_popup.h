#pragma once

#include <optional>
#include <utility>

#include "contracts/item_counts.h"
#include "ui/content/events/bingo_slots.h"
#include "ui/content/events/play_buttons.h"

namespace lf {

// The bingo page of the event hub.
class BingoPopupView : public BaseView {
public:
    // The same widget in each list.
    using BingoBoardLineRewardSlot = BingoRewardWidget;
    using BingoBoardClearRewardSlot = BingoRewardWidget;
    using NumberedSlot = std::pair<int, BingoRewardWidget*>;

    // In the order of the cell table.
    std::vector<BingoCellWidget*> BingoBoard = FindAll<BingoCellWidget>();
    LocalizationTextHelper& Text_BingoClearCountText = FindText("Text_ClearCount");
    PlayButtons& Buttons = Find<PlayButtons>("PlayButtons");

    int BingoBoardLineRewardLength() const { return static_cast<int>(_bingoBoardLineRewardSlots.size()); }
    int BingoBoardClearRewardLength() const { return static_cast<int>(_bingoBoardClearRewardSlots.size()); }
    // Null for a place outside the list, counted from 0.
    BingoRewardWidget* GetBingoBoardLineRewardSlot(int index) const { return At(_bingoBoardLineRewardSlots, index); }
    BingoRewardWidget* GetBingoBoardClearRewardSlot(int index) const { return At(_bingoBoardClearRewardSlots, index); }
    std::vector<NumberedSlot> GetBingoBoardLineRewardSlots() const { return Numbered(_bingoBoardLineRewardSlots); }
    std::vector<NumberedSlot> GetBingoBoardClearRewardSlots() const { return Numbered(_bingoBoardClearRewardSlots); }
    // The first slot whose threshold is `rewardIndex`, or null.
    BingoRewardWidget* GetBingoBoardLineRewardSlotByRewardIndex(int rewardIndex) const {
        return ByRewardNum(_bingoBoardLineRewardSlots, rewardIndex);
    }
    BingoRewardWidget* GetBingoBoardClearRewardSlotByRewardIndex(int rewardIndex) const {
        return ByRewardNum(_bingoBoardClearRewardSlots, rewardIndex);
    }

private:
    using Slots = std::vector<BingoRewardWidget*>;

    static BingoRewardWidget* At(const Slots& slots, int index);
    static std::vector<NumberedSlot> Numbered(const Slots& slots);
    static BingoRewardWidget* ByRewardNum(const Slots& slots, int rewardNum);

    Slots _bingoBoardLineRewardSlots = FindAll<BingoRewardWidget>("LineRewards");
    Slots _bingoBoardClearRewardSlots = FindAll<BingoRewardWidget>("BoardRewards");
};

// Makes single plays and runs of coin plays, and shows what each has won in one reward popup.
class BingoPopupPresenter : public Presenter<BingoPopupView> {
    void OnInitialize() override;

    void InitBingo();
    void ShowBoard();
    // A daily or coin play, or the advertisement's.
    Task<> Play(EPlayType type);
    Task<> PlayAd();
    Task<bool> WatchAd();
    Task<> RepeateCanBingo();
    void ActiveRandomBingoSlot();
    void GiveCachedRewards();

    // Granted, but not shown yet.
    ItemCounts _winnings;
    int _lastBoardGoal = 0;
};

}  // namespace lf
