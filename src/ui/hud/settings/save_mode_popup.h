#pragma once

#include "contracts/hud_events.h"
#include "ui/framework/screen.h"
#include "ui/hud/loot/loot_tally.h"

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
    LootTally Loot{Find<RootRewardItemSlot>("Slot"), SlotCount};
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
    void ShowTimeAndBattery();
    void ShowStage(int stageKey);
    static Task<> SavePowerUnlessTouched();

    int _elapsedSeconds = 0;
    int _monsterCount = 0;
    Scope _whileOpen;
};

}  // namespace lf
