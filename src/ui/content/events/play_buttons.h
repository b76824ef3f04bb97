#pragma once

#include "content/events/daily_plays.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screen.h"

namespace lf {

// The foot of the bingo and roulette pages: the coins held, the repeat box, and a button for each way to pay.
class PlayButtons : public Widget {
public:
    Signal<EPlayType> OnPressed;
    Toggle& Repeat = Find<Toggle>("Toggle_Repeat");

    // Keeps the counts current, and lights the dot `redDot` while free plays are left.
    void Bind(const Reactive<int>& adsLeft, const Reactive<int>& freeLeft, int coinKey, std::string redDot);
    void SetInteractable(bool isInteractable);

    // Tells the player that there is no such play left.
    static void ShowNoPlayLeft();
    static void ShowAdNotWatched();

private:
    CostButton& _ads = Find<CostButton>("Button_Ads");
    CostButton& _free = Find<CostButton>("Button_Free");
    CostButton& _coin = Find<CostButton>("Button_Coin");
};

}  // namespace lf
