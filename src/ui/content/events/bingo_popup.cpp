#include "ui/content/events/bingo_popup.h"

#include "app/sound/sound_type.h"
#include "content/events/bingo_event_system.h"
#include "contracts/ads_events.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"

namespace lf {
namespace {

constexpr double RepeatSeconds = 0.25;
// Lets the player see the stamp before the reward popup covers it.
constexpr double StampSeconds = 0.5;

BingoEventSystem& Bingo() { return BingoEventSystem::Instance(); }

// The slot with that number, counted from 1, if the layout has it.
template <class Slot>
Slot* Numbered(const std::vector<Slot*>& slots, int number) {
    return number >= 1 && number <= std::ssize(slots) ? slots[number - 1] : nullptr;
}

}  // namespace

void BingoPopupPresenter::OnInitialize() {
    InitBingo();
    ShowBoard();
    Listen<BingoEventSystem::OnUpdateBingoBoard>([this](const auto& play) {
        ShowBoard();
        View().BingoBoard.at(play.CollectedCell - 1)->PlayEffect();
        SoundTypeUtils::TryPlay(ESoundType::Draw);
    });

    View().Buttons.Bind(Bingo().LeftAdBingoCount(), Bingo().LeftFreeBingoCount(), BingoEventSystem::BINGO_COIN_KEY,
                        "event_bingo");
    Observe(View().Buttons.OnPressed, [this](EPlayType type) {
        Run(type == EPlayType::Normal && View().Buttons.Repeat.IsOn() ? RepeatPlays() : Play(type));
    });
}

void BingoPopupPresenter::InitBingo() {
    for (const auto& [key, row] : Table<EventBingoDataTable>().Fields) {
        if (auto* cell = Numbered(View().BingoBoard, key)) cell->SetDataField(row);
    }
    for (const auto& [key, row] : Table<EventBingoRewardDataTable>().Fields) {
        const bool isForBoards = row.Type == EBingoRewardType::BoardReward;
        if (isForBoards) _lastBoardGoal = row.BingoClearCount;
        if (auto* slot = Numbered(isForBoards ? View().ClearRewardSlots : View().LineRewardSlots, row.Num)) {
            slot->InitRewardSlot(row);
        }
    }
}

void BingoPopupPresenter::ShowBoard() {
    const BingoBoardConfig& board = Bingo().CurrentBingoProgressConfig();
    for (int cell = 1; cell <= BingoBoardConfig::CellCount; ++cell) {
        View().BingoBoard.at(cell - 1)->SetProgress(board.IsCollected(cell), board.IsCleared(cell));
    }
    for (BingoRewardSlot* slot : View().LineRewardSlots) slot->SetCount(board.BingoLineRewardCount);
    for (BingoRewardSlot* slot : View().ClearRewardSlots) slot->SetCount(board.BingoClearCount);
    View().Text_BingoClearCountText.SetFormat(board.BingoClearCount, _lastBoardGoal);
}

Task<> BingoPopupPresenter::Play(EPlayType type) {
    if (!Bingo().TryCanBingo(type)) co_return PlayButtons::ShowNoPlayLeft();
    View().Buttons.SetInteractable(false);
    if (type != EPlayType::Ads || co_await WatchAd()) {
        ActiveRandomBingoSlot();
        co_await Delay(StampSeconds);
        ShowWinnings();
    }
    View().Buttons.SetInteractable(true);
}

Task<bool> BingoPopupPresenter::WatchAd() {
    const Completion<bool> answer;
    TriggerEvent(ads_events::OnRequestShowAd{[answer](bool wasWatched) { answer.Set(wasWatched); }});
    const bool wasWatched = co_await answer.Wait();
    wasWatched ? TriggerEvent(ads_events::OnAdsWatched{}) : PlayButtons::ShowAdNotWatched();
    co_return wasWatched;
}

Task<> BingoPopupPresenter::RepeatPlays() {
    while (View().Buttons.Repeat.IsOn() && IsViewInSight()) {
        if (!Bingo().TryCanBingo(EPlayType::Normal)) {
            if (_winnings.empty()) PlayButtons::ShowNoPlayLeft();
            break;
        }
        View().Buttons.SetInteractable(false);
        ActiveRandomBingoSlot();
        co_await Delay(RepeatSeconds);
    }
    ShowWinnings();
    View().Buttons.SetInteractable(true);
}

void BingoPopupPresenter::ActiveRandomBingoSlot() {
    for (const auto& [key, count] : Bingo().ActiveRandomBingoSlot()) AddCount(_winnings, key, count);
}

void BingoPopupPresenter::ShowWinnings() {
    if (_winnings.empty()) return;
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), std::exchange(_winnings, {})});
}

}  // namespace lf
