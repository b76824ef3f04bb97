#pragma once

#include "engine/core/reactive.h"
#include "ui/framework/screen.h"
#include "ui/growth/slots/star_list.h"

namespace lf {

class CharacterSkill;
struct SkillDataField;

// Shows one skill: icon, name, level stars and lock. The parts that are pointers may be left out of a layout.
class SkillSlot : public Widget {
public:
    lf::Button& Button = Require<lf::Button>(*this);
    Image& SkillIcon = Find<Image>("SkillIcon");
    Image& GradeFrame = Find<Image>("GradeFrame");
    LocalizationTextHelper* const Name = FindOptionalText("Text_SkillName");
    SceneObject* const Lock = FindElement(*this, "Lock_Skill");
    LocalizationTextHelper* const LockText = FindOptionalText("Text_Lock");

    // Its icon, frame, name and level.
    void SetSkill(const CharacterSkill& skill);
    int Level() const { return _level; }
    void SetLevel(int level);
    // Also trims the stars to half of `maxLevel`.
    void SetLevel(int level, int maxLevel);
    // Shows or hides the lock, which names the row's condition.
    void SetLock(const SkillDataField& row, bool isLocked);

private:
    StarList* _stars = Object().GetComponentInChildren<StarList>();
    int _level = 0;
};

// One place of a deck that is being edited.
class EquipSkillSlot : public Widget {
public:
    Button& UnEquipButton = Find<Button>("Button_UnEquip");
    // 0 while it is empty.
    Reactive<int> CurrentSkillKey;

    // Null empties it.
    void Configuration(const CharacterSkill* skill);
    void ResetSlot() { Configuration(nullptr); }

private:
    SkillSlot& _skillSlot = Find<SkillSlot>("Button_UnEquip");
};

// The texts and the bar of a skill level display.
class SkillLevelSlider : public Widget {
public:
    LocalizationTextHelper& Text_Level = FindText("Text_Level");
    LocalizationTextHelper& Text_Exp = FindText("Slider/Text");
    LocalizationTextHelper& Text_Guide = FindText("Text_Guide");
    LocalizationTextHelper& Text_SkillStrength = FindText("Text_SkillStrength");
    lf::Slider& Slider = Find<lf::Slider>("Slider");
};

// The dialog that says what opens a locked skill.
void ShowSkillLockNotice(const SkillDataField& row);

}  // namespace lf
