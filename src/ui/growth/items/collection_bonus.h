#pragma once

#include "contracts/item_types.h"
#include "engine/canvas/slider.h"
#include "foundation/big_wrapper.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// The bar of a kind's collection bonus: its level, what that gives, and the way to the next. At the top level the
// range ends at 0, below its own start, which the slider would clamp to an empty bar: there the bar is drawn full and
// its text reads the total and "MAX".
class CollectionBonus : public Widget {
public:
    int MinBonusExp() const { return _minBonusExp; }
    // Where the bar starts: what the level before needed.
    void SetMinBonusExp(int value);
    int MaxBonusExp() const { return _maxBonusExp; }
    // What the next level needs; 0 or less at the top level.
    void SetMaxBonusExp(int value);
    // The total as the bar holds it: clamped to the level's range, and the maximum at the top level.
    float CurrentBonusExp() const { return IsTopLevel() ? static_cast<float>(_maxBonusExp) : _bonusSlider.Value(); }
    void SetCurrentBonusExp(int value);
    void SetLevel(int level);
    void SetStat(const BigWrapper& percent);

private:
    bool IsTopLevel() const { return _maxBonusExp <= 0; }
    // The slider's range is the level's, or a full bar at the top level.
    void ShowRange();
    void ShowValue();

    Slider& _bonusSlider = Find<Slider>("Slider");
    LocalizationTextHelper& _bonusSliderText = FindText("Slider/Text");
    LocalizationTextHelper& _bonusLevel = FindText("Text_BonusLevel");
    LocalizationTextHelper& _bonusStat = FindText("Text_BonusStat");
    int _minBonusExp = 0;
    int _maxBonusExp = 1;
    // The total last set, which the text shows at the top level.
    int _currentBonusExp = 0;
};

}  // namespace lf
