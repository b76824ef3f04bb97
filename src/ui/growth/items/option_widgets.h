#pragma once

#include "contracts/item_types.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "ui/growth/slots/option_slot.h"
#include "ui/growth/slots/particle_color_set.h"

namespace lf {

// An option line that the player can hold against a re-roll.
class StatOptionCard : public OptionSlot {
public:
    Toggle& LockToggle = Find<Toggle>("Toggle_Hold");

    using OptionSlot::SetOption;
    // A changed option flashes in the colour of its grade.
    void SetOption(const StatOptionDataField& row, bool isChanged);

private:
    ParticleColorSet& _particleColorSet = Find<ParticleColorSet>("Flash");
};

// The grade at which the automatic re-roll stops: Legend or higher.
class StopGrade : public Widget {
public:
    Button& LeftButton = Find<Button>("Button_Left");
    Button& RightButton = Find<Button>("Button_Right");

    EGrade Grade() const { return _currentGrade; }
    void SetGrade(EGrade grade);

private:
    Image& _gradeFrame = Find<Image>("GradeFrame");
    LocalizationTextHelper& _gradeText = FindText("Text_Grade");
    EGrade _currentGrade = EGrade::Legend;
};

}  // namespace lf
