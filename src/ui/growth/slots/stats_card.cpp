/*
 * Writes an item's stats into the lines named after them, formats each as an amount or a
 * percentage, and hides the lines with nothing to show.
 */
#include "ui/growth/slots/stats_card.h"

#include <fmt/format.h>

#include "growth/inventory/base_item.h"
#include "growth/stats/stats_extensions.h"

namespace lf {

LocalizationTextHelper& StatsCard::LabelOf(EStats stat) const { return FindText(ToText(stat) + "/Value"); }

void StatsCard::ShowStatsOf(const BaseItem& item) const { ShowStatsOf(item, item.Level().Value()); }

void StatsCard::ShowStatsOf(const BaseItem& item, const BigWrapper& level) const {
    using enum EStats;
    for (const EStats stat : {ATK, ATKAdd, ATKAddAccessorie, DEFAddAccessorie, HPAddAccessorie, DEFAdd, DEF,
                              Penetration, Hit, ATKAddPet, DEFAddPet, HPAdd, HP}) {
        ShowLine(stat, item.GetStatValue(stat, level));
    }
    // An item's Miss isn't read; a value of 0 keeps that line hidden.
    ShowLine(Miss, 0);
}

void StatsCard::ShowLine(EStats stat, const BigWrapper& value) const {
    const BigWrapper shown = StatsExtensions::GetPercent(stat, value);
    const bool isPlain = IsPlainAmount(stat);
    LocalizationTextHelper& label = LabelOf(stat);
    label.SetFormat(isPlain ? shown.ToUnitString() : fmt::format("{:.2f}%", shown.ToF64()));
    // The whole line is the label's parent, so its caption disappears too. A percentage must reach
    // 1 after conversion: 0.5 is hidden, 1 reads "1.00%".
    label.Object().Parent()->SetActive(isPlain ? shown != 0 : shown >= 1);
}

}  // namespace lf
