/*
 * Fills an option card, flashing a changed one in its grade's colour, and holds the stop grade at
 * Legend or above.
 */
#include "ui/growth/items/option_widgets.h"

#include <algorithm>

#include "data/tables/item_tables.h"
#include "ui/framework/display/display_utils.h"

namespace lf {

void StatOptionCard::SetOption(const StatOptionDataField& row, bool isChanged) {
    SetOption(row);
    if (!isChanged) return;
    _particleColorSet.ApplyColors(GradeUtils::GetColor(row.Grade));
    _particleColorSet.Play();
}

void StopGrade::SetGrade(EGrade grade) {
    // Stepping down from Legend gives Legend again, so callers need no lower bound.
    _currentGrade = std::max(grade, EGrade::Legend);
    _gradeFrame.SetTint(GradeUtils::GetColor(_currentGrade));
    _gradeText.SetLocalizeID(GradeUtils::ToLocalizationKey(_currentGrade));
}

}  // namespace lf
