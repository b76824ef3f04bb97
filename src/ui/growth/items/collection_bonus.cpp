#include "ui/growth/items/collection_bonus.h"

#include "app/localization/localization_manager.h"
#include "ui/framework/display/common_texts.h"

namespace lf {
namespace {

std::string MaxText() { return LocalizationManager::Localize(common_texts::Max); }

}  // namespace

void CollectionBonus::SetMinBonusExp(int value) { _bonusSlider.SetMinValue(static_cast<float>(value)); }

void CollectionBonus::SetMaxBonusExp(int value) {
    _bonusSlider.SetMaxValue(static_cast<float>(value));
    const int shown = static_cast<int>(_bonusSlider.Value());
    if (value <= 0) {
        _bonusSliderText.SetFormat(shown, MaxText());
    } else {
        _bonusSliderText.SetFormat(shown, value);
    }
}

void CollectionBonus::SetCurrentBonusExp(int value) {
    _bonusSlider.SetValue(static_cast<float>(value));
    if (_bonusSlider.MaxValue() <= 0) {
        _bonusSlider.SetValue(_bonusSlider.MaxValue());
        _bonusSliderText.SetFormat(static_cast<int>(_bonusSlider.Value()), MaxText());
    } else {
        _bonusSliderText.SetFormat(value, static_cast<int>(_bonusSlider.MaxValue()));
    }
}

void CollectionBonus::SetLevel(int level) { _bonusLevel.SetFormat(level); }

void CollectionBonus::SetStat(const BigWrapper& percent) { _bonusStat.SetFormat(percent); }

}  // namespace lf
