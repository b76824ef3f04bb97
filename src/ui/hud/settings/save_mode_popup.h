#pragma once

#include "contracts/hud_events.h"
#include "ui/framework/screen.h"
#include "ui/hud/loot/loot_slots.h"
#include "ui/hud/loot/root_reward_item_slot.h"

namespace lf {

// The dark screen of a phone left alone: the clock, the battery, and what the hero has done meanwhile.
class SaveModePopupView : public BasePopupView {
public:
    static constexpr int SlotCount = 30;

    Label& Clock = Find<Label>("Text_Time");
    Label& Elapsed = Find<Label>("Text_ProgressTime");
    Label& BatteryText = Find<Label>("Text_Battery");
    Image& BatteryImage = Find<Image>("Image_Battery");
    LocalizationTextHelper& Stage = FindText("Text_Stage");
    LocalizationTextHelper& MonsterCount = FindText("Text_MonsterCount");

    // The slots that tally the loot: the laid-out one first, then its clones.
    ElementPool<RootRewardItemSlot>& Slots() { return _itemRewardSlots; }
    // Reserves `count` empty slots, which are made in the spare time of the frames after the scene shows, or when the
    // tally first needs them.
    void CreateSlots(int count);

private:
    RootRewardItemSlot& _drawingItemSlot = Find<RootRewardItemSlot>("Slot");
    ElementPool<RootRewardItemSlot> _itemRewardSlots{_drawingItemSlot,
                                                     ElementPool<RootRewardItemSlot>::EOriginal::FirstPlace};
};

// Keeps the game in power-save mode while its screen is open and no finger is down, and tallies kills and loot.
class SaveModePopupPresenter : public Presenter<SaveModePopupView> {
public:
    using OnRequestShowSaveModePopup = hud_events::OnRequestShowSaveModePopup;

private:
    void OnInitialize() override;
    void OnRelease() override { _whileOpen.End(); }

    void Open();
    void Close();
    // Empties every slot.
    void ClearRootItem();
    // Adds to the slot that shows the item while its count still fits, or else takes the first empty slot. Unknown
    // items are left out, and so is a new item once every slot is taken.
    void AddRootItem(int itemKey, const BigWrapper& count);
    static void UpdateSlot(RootRewardItemSlot& slot, int itemKey);
    void ShowTimeAndBattery();
    void ShowStage(int stageKey);
    static Task<> SavePowerUnlessTouched();

    int _elapsedSeconds = 0;
    int _currentMonsterCount = 0;
    // The slots that show each item, in the order they were taken.
    loot_slots::SlotsByItem _rewardItemSlots;
    Scope _whileOpen;
};

}  // namespace lf
