#pragma once

#include "ui/content/events/play_buttons.h"
#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// The roulette page of the event hub. The sectors follow each other clockwise, the first one under the pointer.
class RoulettePopupView : public BaseView {
public:
    RectTransform& RouletteElementsRoot = Find<RectTransform>("RouletteElementsRoot");
    std::vector<ShopRewardItemSlot*> Sectors = FindAll<ShopRewardItemSlot>("RouletteElementsRoot");
    UiParticles& SpinCompleteEffect = Find<UiParticles>("SpinCompleteEffect");
    PlayButtons& Buttons = Find<PlayButtons>("PlayButtons");
};

// Turns the wheel to each row won, repeats while the box is ticked, and ends a run with one summary. Leaving the page
// ends the run at once.
class RoulettePopupPresenter : public Presenter<RoulettePopupView> {
    void OnInitialize() override;

    Task<> Spin(EPlayType spinType);
    Task<> TurnTo(int key);

    bool _isSpinning = false;
};

}  // namespace lf
