#include "ui/growth/sanctuary/slate_tab.h"

#include <algorithm>
#include <set>

#include "app/sound/sound_type.h"
#include "growth/inventory/inventory_system.h"
#include "growth/sanctuary/slate_system.h"
#include "ui/growth/sanctuary/shortage.h"

namespace lf {

namespace {

constexpr char PageRedDot[] = "SANCTUARY_SLATE";

const SlatePlayData& SlateOf(int key) { return SlateSystem::Instance().GetSlatePlayData(key); }

float ToPercent(int hundredths) { return static_cast<float>(hundredths) / 100; }

void RefreshRedDot() {
    SetRedDot(PageRedDot, std::ranges::any_of(SlateSystem::SlateFields(), [](const auto& entry) {
                  const SlateDataField& row = entry.second;
                  return InventorySystem::Instance().ContainsItem(row.LevelUp_NeedItemID, row.LevelUp_NeedItem_Cnt);
              }));
}

}  // namespace

void SlateTapPresenter::OnInitialize() {
    std::set<int> materials;
    for (const auto& [key, row] : SlateSystem::SlateFields()) {
        SlateToggleHelper& toggle = View().SlateToggles.Take();
        toggle.SetKey(key);
        toggle.Picture.SetPicture(row.Icon);
        toggle.Name.SetLocalizeID(row.Name);
        Observe(toggle.Selector.ValueChanged, [this, key](bool isOn) {
            if (isOn) Select(key);
        });
        materials.insert(row.LevelUp_NeedItemID);
    }

    OnLongPress(View().UpgradeButton, [this] { Upgrade(); });
    OnShown([this] {
        const SlateToggleHelper& first = View().SlateToggles[0];
        first.Selector.SetIsOnWithoutNotify(true);
        Select(first.Key());
    });
    for (const int item : materials) {
        Observe(InventorySystem::Instance().GetItem(item).Quantity(), [] { RefreshRedDot(); });
    }
}

void SlateTapPresenter::Select(int key) {
    _selectedKey = key;
    Refresh();
}

void SlateTapPresenter::Refresh() const {
    const SlateTapView& view = View();
    for (const SlateToggleHelper* toggle : view.SlateToggles.Shown()) {
        toggle->Level.SetFormat(SlateOf(toggle->Key()).Level());
    }

    const int level = SlateOf(_selectedKey).Level();
    const SlateDataField& row = SlateOf(_selectedKey).Peek();
    view.SlateImage.SetPicture(row.Icon);
    view.SelectedName.SetLocalizeID(row.Name);
    view.SelectedLevel.SetFormat(level);
    view.SelectedStat.SetLocalizeID(row.Des, ToPercent(row.LevelUp_Stat));
    view.SelectedTotalStat.SetLocalizeID(row.Des, ToPercent(level * row.LevelUp_Stat));
    view.UpgradeButton.SetupCost(row.LevelUp_NeedItemID, BigWrapper(row.LevelUp_NeedItem_Cnt));
    view.UpgradeButton.SetInteractable(level < row.MaxLv);
}

void SlateTapPresenter::Upgrade() const {
    if (!SlateSystem::Instance().TryLevelUp(_selectedKey)) return ShowShortage();
    View().SuccessEffect.Play();
    SoundTypeUtils::TryPlay(ESoundType::Upgrade);
    Refresh();
}

}  // namespace lf
