/*
 * Levels a stat and the player with granted items and ends on the advancement tab. The level-up
 * tab is pictured twice, as "ready" before its buttons are tapped and without a label afterwards.
 */
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourGrowthTab(Tour& tour) {
    tour.Run("start\ngrant 100001 50000\ngrant 110000 3000");
    tour.Tap("Toggle_Growth");
    tour.Tap("GrowthStatTabView/Card_ATK/Button_LeveUp");
    tour.Visit("GrowthTabView");
    tour.Tap("GrowthStatTabView/Button_x100");
    tour.Drag("GrowthStatTabView/Card_CriPer", {0, 1000});
    tour.Visit("GrowthStatTabView");

    tour.Tap("Tap_LevelUp");
    tour.Visit("GrowthLevelUpTabView", "ready");
    tour.Tap("Button_PlayerLevelUp");
    tour.Tap("GrowthLevelUpTabView/Card_ATK/Button_LeveUp");
    tour.Visit("GrowthLevelUpTabView");

    tour.Tap("Tap_Advancement");
    tour.Visit("GrowthAdvancementTabView");
}

}  // namespace lf::playtest
