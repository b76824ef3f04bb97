/*
 * Leads the player through the sanctuary's tabs and then the buff screens, photographing views
 * along the way. Each walk first sets up the player's state by script commands, direct calls on
 * the systems and events, and then taps from screen to screen. Popups are waited out where they
 * would still cover the next button.
 */
#include "battle/stage/stage_reward_system.h"
#include "contracts/ads_events.h"
#include "growth/buffs/buff_system.h"
#include "growth/sanctuary/artifact_system.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {

namespace {

// One artifact in each state: levelled, at its cap with spare copies, missing, and newly drawn.
void CollectArtifacts() {
    auto& artifacts = ArtifactSystem::Instance();
    // Artifact 3 is left out so that it stays missing. The loop that follows ends only when
    // artifact 2 reports its maximum level.
    TriggerEvent(ArtifactSystem::OnRequestAddArtifactItem{{{1, 12}, {2, 7}, {4, 1}}});
    while (!artifacts.IsMaxLevel(2)) artifacts.GetArtifact(2)->LevelUpItem();
}

}  // namespace

void TourSanctuary(Tour& tour) {
    tour.Run("start\ngrant 100018 450\ngrant 100101 64\ngrant 100017 135\ngrant 100016 200\ngrant 100005 90");
    StageRewardSystem::Instance().SetBestStage(145);
    CollectArtifacts();
    tour.Wait(4);

    tour.Tap("Toggle_Sanctuary");
    tour.Hold("Artifact_1/Button_LevelUp", 1);
    tour.Visit("SanctuaryTabView", {}, 0.2);
    tour.Tap("Artifact_2/Button_Recycle");
    // Waiting for the popup to appear comes first, as a wait for it to be gone could pass before
    // it has opened.
    tour.WaitFor("UniversalRewardResultTabView");
    tour.WaitUntilGone("UniversalRewardResultTabView");
    tour.Visit("SanctuaryArtifactTapView");

    tour.Tap("Toggle_Altars");
    tour.Tap("Button_Upgrade_x100");
    tour.Tap("Button_Summon_x10");
    tour.Visit("DrawingResultPopupView", "stones", 2);
    tour.Back();
    tour.WaitUntilGone("DrawingResultPopupView");
    tour.Tap("Altar_3");
    tour.Visit("AltarTabView");

    tour.Tap("Toggle_Slates");
    tour.Hold("SlateTapView/Button_Upgrade", 1);
    tour.Visit("SlateTapView", {}, 1);

    tour.Tap("Toggle_Essences");
    for (const char* slot : {"Essence_1", "Essence_2", "Essence_3", "Essence_4"}) {
        tour.Tap(std::string(slot) + "/Button_Price");
    }
    tour.Tap("Essence_2");
    tour.Tap("EssenceTapView/Button_OptionChange");
    tour.Visit("EssenceTapView", {}, 1);
}

void TourBuffs(Tour& tour) {
    tour.Run("start");
    BuffSystem::Instance().RequestActiveHotTimeFreeBuff();
    tour.Tap("Button_Buffs");
    tour.Tap("BuffAdsPopupView/Card_1/Button_Ads");
    tour.WaitFor("AdCardView");
    tour.WaitUntilGone("AdCardView");
    tour.Visit("BuffAdsPopupView");
    tour.Back();
    // Raised after the ad card has come and gone, because the steps above depend on an ad being
    // shown.
    TriggerEvent(ads_events::OnPurchaseAdRemovePackage{});
    tour.Visit("BuffView");
}

}  // namespace lf::playtest
