#pragma once

#include "contracts/item_counts.h"
#include "ui/content/events/bingo_slots.h"
#include "ui/content/events/play_buttons.h"

namespace lf {

// The bingo page of the event hub.
class BingoPopupView : public BaseView {
public:
    // In the order of the cell table.
    std::vector<BingoBoardSlot*> BingoBoard = FindAll<BingoBoardSlot>();
    std::vector<BingoRewardSlot*> LineRewardSlots = FindAll<BingoRewardSlot>("LineRewards");
    std::vector<BingoRewardSlot*> ClearRewardSlots = FindAll<BingoRewardSlot>("BoardRewards");
    LocalizationTextHelper& Text_BingoClearCountText = FindText("Text_ClearCount");
    PlayButtons& Buttons = Find<PlayButtons>("PlayButtons");
};

// Makes single plays and runs of coin plays, and shows what each has won in one reward popup.
class BingoPopupPresenter : public Presenter<BingoPopupView> {
    void OnInitialize() override;

    void InitBingo();
    void ShowBoard();
    Task<> Play(EPlayType type);
    Task<bool> WatchAd();
    Task<> RepeatPlays();
    void ActiveRandomBingoSlot();
    void ShowWinnings();

    // Granted, but not shown yet.
    ItemCounts _winnings;
    int _lastBoardGoal = 0;
};

}  // namespace lf
