/*
 * Fills the page with one toggle per row of the slate table and shows the chosen slate's stats and
 * level-up cost. A toggle that turns on goes through Select, which stores the key and calls
 * Refresh; a successful Upgrade ends in Refresh too, so the drawing works from the stored key
 * alone. The red dot does not depend on the choice: a change in an item's quantity updates the
 * bits of the slates that cost that item.
 */
#include "ui/growth/sanctuary/slate_tab.h"

#include <cstdint>

#include "app/sound/sound_type.h"
#include "growth/inventory/inventory_system.h"
#include "growth/sanctuary/slate_system.h"
#include "ui/growth/sanctuary/shortage.h"

namespace lf {

namespace {

constexpr char PageRedDot[] = "SANCTUARY_SLATE";

const SlatePlayData& SlateOf(int key) { return SlateSystem::Instance().GetSlatePlayData(key); }

// The cast comes before the division to keep the fraction: 250 gives 2.5, not 2.
float ToPercent(int hundredths) { return static_cast<float>(hundredths) / 100; }

}  // namespace

void SlateTapPresenter::OnInitialize() {
    // Built before the observers below, since RefreshRedDot looks its item up with at(), which
    // throws for an unknown one.
    for (const auto& [key, row] : SlateSystem::SlateFields()) _slateByItem[row.LevelUp_NeedItemID].push_back(&row);
    for (const auto& [key, row] : SlateSystem::SlateFields()) {
        SlateToggleHelper& toggle = View().SlateToggles.Take();
        toggle.SetKey(key);
        toggle.Picture.SetPicture(row.Icon);
        toggle.Name.SetLocalizeID(row.Name);
        Observe(toggle.Selector.ValueChanged, [this, key](bool isOn) {
            if (isOn) Select(key);
        });
    }

    OnLongPress(View().UpgradeButton, [this] { Upgrade(); });
    OnShown([this] {
        // The toggle is set silently, so Select is called by hand. Needs at least one slate in the
        // table.
        const SlateToggleHelper& first = View().SlateToggles[0];
        first.Selector.SetIsOnWithoutNotify(true);
        Select(first.Key());
    });
    for (const auto& [item, slates] : _slateByItem) {
        Observe(InventorySystem::Instance().GetItem(item).Quantity(), [this, item] { RefreshRedDot(item); });
    }
}

void SlateTapPresenter::RefreshRedDot(int itemKey) {
    const BigWrapper& held = InventorySystem::Instance().GetItem(itemKey).Quantity().Value();
    for (const SlateDataField* row : _slateByItem.at(itemKey)) {
        const std::uint32_t bit = 1u << (row->Key % 32);
        // Holding exactly the cost is enough: a cost of 5 sets the bit at 5 held and clears it at
        // 4.
        _redDotFlags = BigWrapper(row->LevelUp_NeedItem_Cnt) <= held ? _redDotFlags | bit : _redDotFlags & ~bit;
    }
    SetRedDot(PageRedDot, _redDotFlags != 0);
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
    // Multiplied while still in hundredths: level 3 with 250 a level shows 7.5.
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
