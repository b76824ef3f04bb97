/*
 * Runs the bingo page: it fills the slots from the tables, redraws them when the board changes,
 * and turns button presses into draws. A press leads to a single play, an advertisement play or a
 * repeated coin run. In each case the draws add up in _winnings, and GiveCachedRewards shows the
 * sum and empties it. The marks on the board are not set by the plays here but by the system's
 * update event.
 */
#include "ui/content/events/bingo_popup.h"

#include "app/sound/sound_type.h"
#include "content/events/bingo_event_system.h"
#include "contracts/ads_events.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "foundation/enumerable_utils.h"

namespace lf {
namespace {

constexpr double RepeatSeconds = 0.25;

BingoEventSystem& Bingo() { return BingoEventSystem::Instance(); }

}  // namespace

BingoRewardWidget* BingoPopupView::At(const Slots& slots, int index) {
    // ssize is signed, so the comparison with an int index holds for negative values and empty
    // lists alike.
    return index >= 0 && index < std::ssize(slots) ? slots[index] : nullptr;
}

std::vector<BingoPopupView::NumberedSlot> BingoPopupView::Numbered(const Slots& slots) {
    std::vector<NumberedSlot> numbered;
    for (int i = 0; i < std::ssize(slots); ++i) numbered.emplace_back(i, slots[i]);
    return numbered;
}

BingoRewardWidget* BingoPopupView::ByRewardNum(const Slots& slots, int rewardNum) {
    const auto found = std::ranges::find(slots, rewardNum, &BingoRewardWidget::RewardNum);
    return found == slots.end() ? nullptr : *found;
}

void BingoPopupPresenter::OnInitialize() {
    // Must run before the clear count is observed below, as it finds _lastBoardGoal, which that
    // text shows; before this the goal is 0.
    InitBingo();
    ShowBoard();
    Listen<BingoEventSystem::OnUpdateBingoBoard>([this](const auto&) {
        ShowBoard();
        SoundTypeUtils::TryPlay(ESoundType::Draw);
    });
    const BingoBoard& board = Bingo().Board();
    // Stops at the shorter of the two lists, so a layout with fewer or more cells than the board
    // is never read past its end.
    for (int i = 0; i < std::ssize(View().BingoBoard) && i < std::ssize(board.Slots()); ++i) {
        Observe(board.Slots()[i].OnEffect(), [cell = View().BingoBoard[i]] { cell->PlayEffect(); });
    }
    Observe(Bingo().CurrentBingoAllClearCount,
            [this](int boards) { View().Text_BingoClearCountText.SetFormat(boards, _lastBoardGoal); });

    View().Buttons.Bind(Bingo().LeftAdBingoCount(), Bingo().LeftFreeBingoCount(), BingoEventSystem::BINGO_COIN_KEY,
                        "event_bingo");
    Observe(View().Buttons.OnPressed, [this](EPlayType type) {
        // The repeat box applies to coin plays alone; free and advertisement plays are made once
        // even while it is ticked.
        Run(type == EPlayType::Normal && View().Buttons.Repeat.IsOn() ? RepeateCanBingo() : Play(type));
    });
}

// The slots show the system's board and reward slots, place by place.
void BingoPopupPresenter::InitBingo() {
    const BingoBoard& board = Bingo().Board();
    for (int i = 0; i < std::ssize(View().BingoBoard) && i < std::ssize(board.Slots()); ++i) {
        View().BingoBoard[i]->SetDataField(board.Slots()[i].CurrentDataIndex());
    }
    for (const auto& [key, row] : BingoEventSystem::EventBingoRewardDataTable().Fields) {
        const bool isForBoards = row.Type == EBingoRewardType::BoardReward;
        // Each board row overwrites the goal, so the last one in the table's order stays.
        if (isForBoards) _lastBoardGoal = row.BingoClearCount;
        // Num counts from 1 and the slots from 0: row 1 fills slot 0. A row without a place in the
        // layout, such as Num 0 or one past the last slot, yields null and is skipped.
        BingoRewardWidget* slot = isForBoards ? View().GetBingoBoardClearRewardSlot(row.Num - 1)
                                              : View().GetBingoBoardLineRewardSlot(row.Num - 1);
        if (slot) slot->InitRewardSlot(key);
    }
}

void BingoPopupPresenter::ShowBoard() {
    const BingoBoard& board = Bingo().Board();
    for (int i = 0; i < std::ssize(View().BingoBoard) && i < std::ssize(board.Slots()); ++i) {
        View().BingoBoard[i]->ShowSlot(board.Slots()[i]);
    }
    for (const auto& [index, slot] : View().GetBingoBoardLineRewardSlots()) {
        if (index < std::ssize(Bingo().LineRewardSlots())) slot->ShowSlot(Bingo().LineRewardSlots()[index]);
    }
    for (const auto& [index, slot] : View().GetBingoBoardClearRewardSlots()) {
        if (index < std::ssize(Bingo().ClearRewardSlots())) slot->ShowSlot(Bingo().ClearRewardSlots()[index]);
    }
}

Task<> BingoPopupPresenter::Play(EPlayType type) {
    if (type == EPlayType::Ads) co_return co_await PlayAd();
    // A refused play ends here with a notice, before anything is drawn.
    if (!Bingo().TryCanBingo(type)) co_return PlayButtons::ShowNoPlayLeft();
    ActiveRandomBingoSlot();
    GiveCachedRewards();
}

// The buttons wait while the advertisement plays.
Task<> BingoPopupPresenter::PlayAd() {
    View().Buttons.SetInteractable(false);
    // Asks before the advertisement starts, so that nobody watches one for a play that is not
    // left.
    if (!Bingo().TryCanBingo(EPlayType::Ads)) {
        PlayButtons::ShowNoPlayLeft();
    } else if (co_await WatchAd()) {
        ActiveRandomBingoSlot();
        GiveCachedRewards();
    }
    View().Buttons.SetInteractable(true);
}

Task<bool> BingoPopupPresenter::WatchAd() {
    const Completion<bool> answer;
    TriggerEvent(ads_events::OnRequestShowAd{[answer](bool wasWatched) { answer.Set(wasWatched); }});
    // Suspends until the advertisement's callback answers; the draw in PlayAd depends on this
    // result.
    const bool wasWatched = co_await answer.Wait();
    wasWatched ? TriggerEvent(ads_events::OnAdsWatched{}) : PlayButtons::ShowAdNotWatched();
    co_return wasWatched;
}

// The buttons stay as they are: pressing the coin button again starts a second run beside this one.
Task<> BingoPopupPresenter::RepeateCanBingo() {
    // Checked before each draw, so unticking the box or leaving the page ends the run after the
    // current pause, and what was won is still shown.
    while (View().Buttons.Repeat.IsOn() && IsViewInSight()) {
        if (!Bingo().TryCanBingo(EPlayType::Normal)) {
            // The notice is only for a run that won nothing. If three plays are accepted and the
            // fourth is refused, the loop breaks quietly and one popup shows the sum of the three.
            if (_winnings.empty()) PlayButtons::ShowNoPlayLeft();
            break;
        }
        ActiveRandomBingoSlot();
        co_await Delay(RepeatSeconds);
    }
    GiveCachedRewards();
}

void BingoPopupPresenter::ActiveRandomBingoSlot() {
    EnumerableUtils::PlusOrAdd(_winnings, Bingo().ActiveRandomBingoSlot());
}

void BingoPopupPresenter::GiveCachedRewards() {
    if (_winnings.empty()) return;
    // The exchange moves the winnings out and leaves an empty map, so the next play does not show
    // them again.
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), std::exchange(_winnings, {})});
}

}  // namespace lf
