#pragma once

#include "ui/framework/screen.h"
#include "ui/hud/reward_slots.h"

namespace lf {

class OfflineRewardView : public BasePopupView {
public:
    static constexpr int SlotCount = 15;

    LocalizationTextHelper& OfflineTime = FindText("Text_Time");
    LocalizationTextHelper& OfflineMaxTime = FindText("Text_MaxTime");
    RewardSlots Rewards{Find<DrawingItemSlot>("Slot"), SlotCount};
};

// Tells the player what the time away has paid. The payout has been made by then.
class OfflineRewardPresenter : public Presenter<OfflineRewardView> {
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
    void Show();
};

}  // namespace lf
