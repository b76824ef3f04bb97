/*
 * Keeps a bonus bar and its text in step with the start, the end and the total of a level's range.
 * The setters can redraw the bar from stored fields, and the stored maximum decides whether it is
 * drawn as a range or as full.
 */
#include "ui/growth/items/collection_bonus.h"

#include "app/localization/localization_manager.h"
#include "ui/framework/display/common_texts.h"

namespace lf {
namespace {

std::string MaxText() { return LocalizationManager::Localize(common_texts::Max); }

}  // namespace

void CollectionBonus::SetMinBonusExp(int value) {
    _minBonusExp = value;
    ShowRange();
}

void CollectionBonus::SetMaxBonusExp(int value) {
    _maxBonusExp = value;
    ShowRange();
    if (IsTopLevel()) {
        _bonusSliderText.SetFormat(_currentBonusExp, MaxText());
    } else {
        // Read back from the slider, which ShowRange has just limited to the new range: a total of
        // 25 in a range of 10 to 20 reads 20.
        _bonusSliderText.SetFormat(static_cast<int>(_bonusSlider.Value()), value);
    }
}

void CollectionBonus::SetCurrentBonusExp(int value) {
    _currentBonusExp = value;
    ShowValue();
    if (IsTopLevel()) {
        _bonusSliderText.SetFormat(value, MaxText());
    } else {
        _bonusSliderText.SetFormat(value, _maxBonusExp);
    }
}

void CollectionBonus::ShowRange() {
    // With a minimum of 300 and a maximum of 0 the slider runs from 0 to 1, and ShowValue puts it
    // at 1.
    _bonusSlider.SetMinValue(IsTopLevel() ? 0 : static_cast<float>(_minBonusExp));
    _bonusSlider.SetMaxValue(IsTopLevel() ? 1 : static_cast<float>(_maxBonusExp));
    ShowValue();
}

void CollectionBonus::ShowValue() {
    _bonusSlider.SetValue(IsTopLevel() ? _bonusSlider.MaxValue() : static_cast<float>(_currentBonusExp));
}

void CollectionBonus::SetLevel(int level) { _bonusLevel.SetFormat(level); }

void CollectionBonus::SetStat(const BigWrapper& percent) { _bonusStat.SetFormat(percent); }

}  // namespace lf
