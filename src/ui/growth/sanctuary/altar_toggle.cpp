/*
 * Fills one altar's entry from three sources: the altar table gives name and price, the altar
 * system the level, and the inventory the stones owned. Each lookup goes by the toggle's key at
 * the time of the call, so the key must be set before the first update.
 */
#include "ui/growth/sanctuary/altar_toggle.h"

#include "app/localization/localization_manager.h"
#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "data/tables/sanctuary_tables.h"
#include "growth/inventory/inventory_system.h"
#include "growth/sanctuary/altar_system.h"
#include "ui/framework/display/common_texts.h"

namespace lf {

std::string GetLevelString(const AltarPlayData& altar) {
    if (!altar.IsMaxLevel()) return fmt::format("{}", altar.Level());
    // A last level of 50 reads as 50 followed by the localized Max text in brackets.
    return fmt::format("{} ({})", altar.Level(), LocalizationManager::Localize(common_texts::Max));
}

const AltarPlayData& AltarToggleByKind::PeekPlayData() const { return AltarSystem::Instance().Altars().At(Key()); }

const AltarDataField& AltarToggleByKind::PeekField() const { return Row<AltarDataTable>(Key()); }

const DrawingDataField& AltarToggleByKind::PeekDrawingField() const {
    return Row<DrawingDataTable>(ToDrawingKey(PeekField().Grade));
}

void AltarToggleByKind::SetupCost(int itemID, int cost) const {
    const BaseItem& stone = InventorySystem::Instance().GetItem(itemID);
    // Stones owned come first and the price second, so the localized format must expect them in
    // that order.
    _costText.SetFormat(stone.Quantity().Value(), cost);
    _costIcon.SetPicture(stone.Icon());
}

void AltarToggleByKind::UpdateToggle() const {
    const AltarDataField& row = PeekField();
    _nameText.SetLocalizeID(row.Name);
    _levelText.SetFormat(GetLevelString(PeekPlayData()));
    SetupCost(row.LevelUp_NeedItemID, row.LevelUp_NeedItem_Cnt);
}

void AltarToggleByKind::OnEnable() {
    // A toggle that was already on reports no change when its row is enabled, so it has to
    // announce itself here.
    if (Selector.IsOn()) OnEnableWhenSelected.Emit();
}

}  // namespace lf
