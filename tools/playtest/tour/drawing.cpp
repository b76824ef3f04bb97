/*
 * Draws equipment on the summon tab, first with taps and then with raised requests. The taps cover
 * a free draw, a larger one and the table popup. The grant and the best stage are set beforehand.
 */
#include "battle/stage/stage_reward_system.h"
#include "growth/drawing/drawing_system.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourDrawing(Tour& tour) {
    tour.Run("start\ngrant 100002 9000");
    StageRewardSystem::Instance().SetBestStage(105);
    tour.Wait(4);
    tour.Tap("Toggle_Summon");
    tour.Visit("DrawingTabView");

    tour.Tap("Card_Weapon/Button_Drawing01_Free");
    tour.Visit("DrawingResultPopupView", "single", 1);
    tour.Tap("Button_Gacha_30");
    tour.Visit("DrawingResultPopupView", {}, 2);
    tour.Back();
    tour.WaitUntilGone("DrawingResultPopupView");
    tour.Visit("DrawingTabView", "reward");

    tour.Tap("Card_Weapon/Button_Link");
    tour.Tap("DrawingPerTablePopupView/Button_Next");
    tour.Visit("DrawingPerTablePopupView");
    tour.Back();

    constexpr int DrawsToReachRareGrades = 12;
    for (int i = 0; i < DrawsToReachRareGrades; ++i) {
        // Twelve requests, six seconds apart, take 72 seconds, and only the last result is
        // pictured.
        TriggerEvent(DrawingSystem::OnRequestDrawing(EDrawingItemTypes::Equipment, EDrawingCountType::Gacha_300));
        tour.Wait(6);
    }
    tour.Visit("DrawingResultPopupView", "many");
}

}  // namespace lf::playtest
