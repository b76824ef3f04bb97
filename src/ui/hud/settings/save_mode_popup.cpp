/*
 * Runs the power-save screen from one opening to the next. A request only shows the popup; the
 * shown callback zeroes the tallies and fills a scope with the listeners, the clock's tick and the
 * touch loop, and the hidden callback empties that scope. The slots are reserved once, at
 * initialisation, and are emptied and used again at every opening.
 */
#include "ui/hud/settings/save_mode_popup.h"

#include <fmt/format.h>

#include "contracts/camera_events.h"
#include "contracts/inventory_events.h"
#include "contracts/save_keys.h"
#include "contracts/spawner_events.h"
#include "contracts/stage_events.h"
#include "data/save/save_manager.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "engine/canvas/input.h"
#include "engine/platform/device.h"
#include "ui/hud/loot/root_item_popup.h"

namespace lf {
namespace {

void SetPowerSaveMode(bool state) { TriggerEvent(camera_events::OnRequestSetPowerSaveMode{state}); }

}  // namespace

void SaveModePopupView::CreateSlots(int count) { _itemRewardSlots.DestroyAllAndReserveInSpareTime(count); }

void SaveModePopupPresenter::OnInitialize() {
    Listen<OnRequestShowSaveModePopup>([this] {
        // A request while the screen is up does nothing, so the running tallies go on.
        if (!View().IsShow()) View().Show();
    });
    _rewardItemSlots.clear();
    View().CreateSlots(SaveModePopupView::SlotCount);
    OnShown([this] { Open(); });
    OnHidden([this] { Close(); });
}

void SaveModePopupPresenter::Open() {
    _elapsedSeconds = 0;
    _currentMonsterCount = 0;
    View().MonsterCount.SetFormat(0);
    ClearRootItem();
    ShowTimeAndBattery();
    // From the save, since a dungeon has no stage system.
    ShowStage(SaveManager::Get<int>(save_keys::CurrentStage).value_or(MakeStageKey(1, 1)));

    _whileOpen.Listen<inventory_events::OnAddedItem>([this](const inventory_events::OnAddedItem& added) {
        for (const auto& [key, count] : added.DrawingItems) AddRootItem(key, count);
    });
    _whileOpen.Listen<stage_events::OnStageChanged>(
        [this](const stage_events::OnStageChanged& stage) { ShowStage(stage.StageKey); });
    _whileOpen.Listen<spawner_events::OnMonsterDead>([this] { View().MonsterCount.SetFormat(++_currentMonsterCount); });
    const auto tick = [this] {
        ++_elapsedSeconds;
        ShowTimeAndBattery();
    };
    _whileOpen.Run(Every(1, tick, EClock::Real));
    _whileOpen.Run(SavePowerUnlessTouched());
}

void SaveModePopupPresenter::Close() {
    // The touch loop has to stop before the mode is switched off, or it could switch it on again.
    _whileOpen.Clear();
    SetPowerSaveMode(false);
}

Task<> SaveModePopupPresenter::SavePowerUnlessTouched() {
    co_await NextStep();
    while (true) {
        const bool isHeld = Input::PointerHeld();
        SetPowerSaveMode(!isHeld);
        // Sleeps until the touch changes, so the mode is requested once for each press or release:
        // off as the finger goes down, on as it lifts.
        co_await WaitUntil([isHeld] { return Input::PointerHeld() != isHeld; });
    }
}

void SaveModePopupPresenter::ClearRootItem() {
    for (RootRewardItemSlot* slot : View().Slots().Made()) slot->ClearRewardItem();
    // The map must be emptied along with the slots, or later loot would be added to a slot that no
    // longer shows its item.
    _rewardItemSlots.clear();
}

void SaveModePopupPresenter::AddRootItem(int itemKey, const BigWrapper& count) {
    // Null means that no slot took the item, so there is nothing to draw.
    if (RootRewardItemSlot* slot = loot_slots::Add(_rewardItemSlots, View().Slots(), itemKey, count)) {
        UpdateSlot(*slot, itemKey);
    }
}

// The icon, the grade's colour, and the quality where there is one.
void SaveModePopupPresenter::UpdateSlot(RootRewardItemSlot& slot, int itemKey) {
    RootItemPopupPresenter::UpdateSlot(slot, itemKey);
}

void SaveModePopupPresenter::ShowTimeAndBattery() {
    const DateTime now = DateTime::Now();
    View().Clock.SetText(fmt::format("{:02}:{:02}", now.Hour(), now.Minute()));
    // The seconds are added to a default date and read back as a time of day: 3725 show as
    // 01:02:05.
    const DateTime elapsed = DateTime{}.AddSeconds(_elapsedSeconds);
    View().Elapsed.SetText(fmt::format("{:02}:{:02}:{:02}", elapsed.Hour(), elapsed.Minute(), elapsed.Second()));

    const float reported = Device::Get().BatteryLevel();
    // A negative reading stands for an unknown level and is shown as full: -1 gives 100%, 0.42
    // gives 42%.
    const float level = reported < 0 ? 1 : reported;
    View().BatteryText.SetText(fmt::format("{:.0f}%", level * 100));
    View().BatteryImage.SetFill(level);
}

void SaveModePopupPresenter::ShowStage(int stageKey) {
    View().Stage.SetFormat(ChapterOf(stageKey), StageNoOf(stageKey));
}

}  // namespace lf
