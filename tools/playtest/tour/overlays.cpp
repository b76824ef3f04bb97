/*
 * Pictures the overlays that can cover any screen: dialogs first, then rewards, then covers and
 * banners. Each is brought up by an event or a direct call, without playing towards it. Covers are
 * ended by their own closing event, while dialogs and several reward windows are left by a tap or
 * Back, so that they do not hide what follows.
 */
#include "contracts/connection_events.h"
#include "contracts/dialog_events.h"
#include "contracts/item_keys.h"
#include "contracts/progress_events.h"
#include "contracts/reward_events.h"
#include "contracts/system_message.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "data/tables/system_message_table.h"
#include "growth/profile/game_setting_system.h"
#include "playtest/tour/tour.h"
#include "ui/framework/overlays/wait_covers.h"
#include "ui/growth/rewards/single_reward_result.h"

namespace lf::playtest {
namespace {

constexpr int SummonLock = 1;

void VisitDialogs(Tour& tour) {
    dialog_events::OnRequestShow::RequestShowPaymentRecommendation();
    tour.Visit("WindowOkNoView");
    tour.Tap("WindowOkNoView/Button_No");

    // The one typed question of the game: the account is deleted only once its word has been typed.
    GameSettingSystem::Instance().DeleteAccount();
    tour.Visit("InputterPopupView");
    // Back leaves the word untyped, so the account is still there for the rest of the tour.
    tour.Back();
}

void VisitRewards(Tour& tour) {
    const LthEntry title = LthEntry::New(reward_events::RewardTitle);
    ItemCounts items{{item_keys::Gold, 123456}, {item_keys::Diamond, 300}};
    TriggerEvent(reward_events::OnRequestShow(title, items));
    tour.Visit("UniversalRewardResultTabView");

    // Adds keys 1 to 12 and 101 to 112: gear 13 gives 100 + 1 + 1 = 102. With the two currencies
    // the window gets 26 entries.
    for (int gear = 0; gear < 24; ++gear) items.emplace_back(gear / 12 * 100 + gear % 12 + 1, 1);
    TriggerEvent(reward_events::OnRequestCancelableShow{title, items});
    tour.Visit("UniversalRewardResultTabView", "cancelable");
    tour.Back();

    TriggerEvent(SingleRewardResultPresenter::OnRequestOpenSingleRewardResult{item_keys::Diamond, 300});
    tour.Visit("SingleRewardResultView");
    tour.Back();
}

void VisitCoversAndBanners(Tour& tour) {
    TriggerEvent(connection_events::OnBadConnectionStarted{});
    tour.Visit("NetworkWaitView");
    // Without the closing event the cover would stay over the next pictures.
    TriggerEvent(connection_events::OnBadConnectionEnded{});

    TriggerEvent(LoadingRectPresenter::OnShowLoadingRect{});
    tour.Visit("LoadingRectView");
    TriggerEvent(LoadingRectPresenter::OnHideLoadingRect{});

    // All messages are raised in one go with no step between them, so the picture shows the view
    // under a full load.
    for (const auto& [key, row] : Table<SystemMessageDataTable>().Fields) TriggerEvent(OnRequestShowMessage{key});
    tour.Visit("SystemMessageView");
    tour.Wait(2);

    // The value comes from the lock's own row, so the banner still appears if the table changes
    // the stage.
    TriggerEvent(progress_events::OnBestStageChanged{Row<ContentLockDataTable>(SummonLock).LockValue});
    tour.Visit("UnlockScreenView");
}

}  // namespace

// These answer requests from anywhere in the game, so the tour raises the requests itself.
void TourOverlays(Tour& tour) {
    tour.Run("start");
    VisitDialogs(tour);
    VisitRewards(tour);
    VisitCoversAndBanners(tour);
}

}  // namespace lf::playtest
