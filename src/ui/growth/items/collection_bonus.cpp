#include "ui/growth/items/collection_bonus.h"

#include "app/localization/localization_manager.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "growth/inventory/item_level_buff_system.h"
#include "ui/framework/display/common_texts.h"

namespace lf {
namespace {
constexpr float PercentPerBasisPoint = 0.01f;
}  // namespace

void CollectionBonus::ShowBonusOf(EItemTypes group) {
    const auto& buffs = ItemLevelBuffSystem::Instance();
    const int level = buffs.BuffLevels(group).Value();
    const int exp = buffs.BuffExp(group).Value();
    const auto& keysByLevel = Table<ItemLevelBuffDataTable>().KeysByTypeLevel.at(group);
    const auto& row = Row<ItemLevelBuffDataTable>(keysByLevel.at(level));
    const auto previous = keysByLevel.find(level - 1);
    const int start = previous == keysByLevel.end() ? 0 : Row<ItemLevelBuffDataTable>(previous->second).Needs_Level;

    _bonusLevel.SetFormat(level);
    _bonusStat.SetFormat(BigWrapper(static_cast<float>(row.Multiply_Stat) * PercentPerBasisPoint).Round());
    if (row.Needs_Level > start) {
        _bonusSlider.SetValue(static_cast<float>(exp - start) / static_cast<float>(row.Needs_Level - start));
        _bonusSliderText.SetFormat(exp, row.Needs_Level);
    } else {
        _bonusSlider.SetValue(1);
        _bonusSliderText.SetFormat(exp, LocalizationManager::Localize(common_texts::Max));
    }
}

}  // namespace lf
