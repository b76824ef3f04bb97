/*
 * Switches an option line between its lock, blank and filled elements, and writes the text that
 * goes with them.
 */
#include "ui/growth/slots/option_slot.h"

#include "data/tables/item_tables.h"
#include "engine/canvas/label.h"
#include "growth/stats/stats_extensions.h"
#include "ui/framework/display/display_utils.h"

namespace lf {

// The text is set even when `state` is false. A `lockLevel` of 9 puts 10 in it.
void OptionSlot::SetLock(int lockLevel, int localizeID, bool state) {
    _lock.SetActive(state);
    _none.SetActive(!state);
    _option.SetActive(!state);
    Text_Lock.SetLocalizeID(localizeID, lockLevel + 1);
}

void OptionSlot::SetOption(const StatOptionDataField& row) {
    ShowOnly(&_option);
    if (Text_Grade) {
        Text_Grade->SetLocalizeID(GradeUtils::ToLocalizationKey(row.Grade));
        Text_Grade->TMPText().SetTint(GradeUtils::GetColor(row.Grade));
    }
    Text_Stat.SetLocalizeID(row.Name, StatsExtensions::GetPercent(row.StatType, row.LevelUpStat));
}

// Null matches none of the three elements, so it hides them all, which is how SetEmpty works.
void OptionSlot::ShowOnly(const SceneObject* shown) {
    for (SceneObject* state : {&_lock, &_none, &_option}) state->SetActive(state == shown);
}

}  // namespace lf
