#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/framework/controls/cost_button.h"
#include "ui/framework/controls/stepper.h"
#include "ui/framework/screen.h"
#include "ui/hud/reward_slots.h"

namespace lf {

class DungeonSweepRewardPopupView : public BasePopupView {
public:
    static constexpr int SlotCount = 10;

    LocalizationTextHelper& DungeonName = FindText("Text_Dungeon");
    RewardSlots Rewards{Find<DrawingItemSlot>("Slot"), SlotCount};
    Stepper& Count = Find<Stepper>("Stepper");
    CostButton& SweepButton = Find<CostButton>("Button_Sweep");

    void CreateSlots() { Rewards.CreateSlots(); }
    // Reward i in slot i, as far as there are slots; the slots after the last are hidden. The rewards are those that
    // take a slot, with the table's whole counts or with big ones.
    void SetSlots(const std::vector<std::pair<int, std::int64_t>>& rewards);
    void SetSlots(const ItemCounts& rewards);

private:
    template <class Pairs>
    void FillSlots(const Pairs& rewards);
};

// Asks how many tickets to spend on a cleared dungeon level, and shows what they will bring.
class DungeonSweepRewardPopupPresenter : public Presenter<DungeonSweepRewardPopupView> {
public:
    struct OnRequestShow {
        int DungeonID = 0;
    };

private:
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
    void Open(const OnRequestShow& request);
    void ShowOffer(int count);
    void Sweep();

    int _dungeonKey = 0;
    int _ticketKey = 0;
};

}  // namespace lf
