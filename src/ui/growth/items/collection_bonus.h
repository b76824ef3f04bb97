#pragma once

#include "contracts/item_types.h"
#include "engine/canvas/slider.h"
#include "foundation/big_wrapper.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// The bar of a kind's collection bonus: its level, what that gives, and the way to the next.
class CollectionBonus : public Widget {
public:
    float MinBonusExp() const { return _bonusSlider.MinValue(); }
    // Where the bar starts: what the level before needed.
    void SetMinBonusExp(int value);
    float MaxBonusExp() const { return _bonusSlider.MaxValue(); }
    // What the next level needs; 0 or less at the top level, where the text reads "MAX".
    void SetMaxBonusExp(int value);
    float CurrentBonusExp() const { return _bonusSlider.Value(); }
    void SetCurrentBonusExp(int value);
    void SetLevel(int level);
    void SetStat(const BigWrapper& percent);

private:
    Slider& _bonusSlider = Find<Slider>("Slider");
    LocalizationTextHelper& _bonusSliderText = FindText("Slider/Text");
    LocalizationTextHelper& _bonusLevel = FindText("Text_BonusLevel");
    LocalizationTextHelper& _bonusStat = FindText("Text_BonusStat");
};

}  // namespace lf
