#pragma once

#include "contracts/item_counts.h"
#include "engine/core/date_time.h"
#include "ui/framework/screen.h"
#include "ui/framework/screens/element_pool.h"
#include "ui/growth/slots/drawing_item_slot.h"

namespace lf {

class OfflineRewardView : public BasePopupView {
public:
    static constexpr int SlotCount = 15;

    void SetOfflineTime(TimeSpan span);
    void SetMaxOfflineTime(TimeSpan span);
    // Reserves `count` hidden slots, the laid-out one first and then its clones, which are made in the spare time of
    // the frames after the scene shows, or when a showing first needs them.
    void CreateSlots(int count);
    // Shows the first rewards that fit, in place of those of the last showing.
    void ShowItems(const ItemCounts& rewards);

private:
    LocalizationTextHelper& _offlineTime = FindText("Text_Time");
    LocalizationTextHelper& _offlineMaxTime = FindText("Text_MaxTime");
    DrawingItemSlot& _originalSlot = Find<DrawingItemSlot>("Slot");
    ElementPool<DrawingItemSlot> _slots{_originalSlot, ElementPool<DrawingItemSlot>::EOriginal::FirstPlace};
    // How many slots the last showing took.
    int _currnetSlotIndex = 0;
};

// Tells the player what the time away has paid. The payout has been made by then.
class OfflineRewardPresenter : public Presenter<OfflineRewardView> {
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
    void Show();
};

}  // namespace lf
