#include "ui/growth/sanctuary/altar_toggle.h"

#include "app/localization/localization_manager.h"
#include "growth/inventory/inventory_system.h"
#include "growth/sanctuary/altar_system.h"
#include "ui/framework/display/common_texts.h"

namespace lf {

std::string GetLevelString(const AltarPlayData& altar) {
    if (!altar.IsMaxLevel()) return fmt::format("{}", altar.Level());
    return fmt::format("{} ({})", altar.Level(), LocalizationManager::Localize(common_texts::Max));
}

const AltarPlayData& AltarToggleByKind::PeekPlayData() const { return AltarSystem::Instance().Altars().At(Key()); }

void AltarToggleByKind::Refresh() const {
    const AltarDataField& row = PeekPlayData().Peek();
    const BaseItem& stone = InventorySystem::Instance().GetItem(row.LevelUp_NeedItemID);
    _nameText.SetLocalizeID(row.Name);
    _levelText.SetFormat(GetLevelString(PeekPlayData()));
    _costText.SetFormat(stone.Quantity().Value(), row.LevelUp_NeedItem_Cnt);
    _costIcon.SetPicture(stone.Icon());
}

void AltarToggleByKind::OnEnable() {
    if (Selector.IsOn()) OnEnableWhenSelected.Emit();
}

}  // namespace lf
