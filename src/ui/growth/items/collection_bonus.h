#pragma once

#include "contracts/item_types.h"
#include "engine/canvas/slider.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// The bar of a kind's collection bonus: its level, what that gives, and the way to the next.
class CollectionBonus : public Widget {
public:
    // `group` is a kind that ItemLevelBuffSystem tracks.
    void ShowBonusOf(EItemTypes group);

private:
    Slider& _bonusSlider = Find<Slider>("Slider");
    LocalizationTextHelper& _bonusSliderText = FindText("Slider/Text");
    LocalizationTextHelper& _bonusLevel = FindText("Text_BonusLevel");
    LocalizationTextHelper& _bonusStat = FindText("Text_BonusStat");
};

}  // namespace lf
