/*
 * Declares the popup that details one skill, and the event that opens it. Other screens send the
 * event with a skill's key; the presenter looks the skill up and fills the view, whose members are
 * bound to the layout by name. The private methods share the current key and type, which ShowSkill
 * sets.
 */
#pragma once

#include <vector>

#include "contracts/skill_types.h"
#include "ui/growth/skills/skill_slot.h"
#include "ui/growth/slots/inventory_item_slot.h"

namespace lf {

class SkillEnchantPopupView : public BasePopupView {
public:
    SkillSlot& Slot = Find<SkillSlot>("Skill");
    LocalizationTextHelper& LevelText = FindText("Text_SkillLevel");
    Button& LeftButton = Find<Button>("Button_Left");
    Button& RightButton = Find<Button>("Button_Right");
    Button& EnchantButton = Find<Button>("Button_Enchant");
    Button& EquipButton = Find<Button>("Button_Equip");
    LocalizationTextHelper& CurrentSkillStat = FindText("Text_CurrentStat");
    LocalizationTextHelper& NextSkillStat = FindText("Text_NextStat");
    // A slot's position picks the price item it shows: the first takes NeedItemID1, the third
    // NeedItemID3.
    std::vector<InventoryItemSlot*> NeedItemSlots = FindAll<InventoryItemSlot>("Price");
    SceneObject& MaxMark = Find("Max");
    UiParticles& SuccessPlayer = Find<UiParticles>("Success");
};

// Shows one skill in detail, with its next level and that level's price, and levels it up.
class SkillEnchantPopupPresenter : public Presenter<SkillEnchantPopupView> {
public:
    struct OnRequestOpenSkillEnchantPopup {
        int SkillID = 0;
    };

private:
    void OnInitialize() override;
    void Open(const OnRequestOpenSkillEnchantPopup& request);
    // Null means there is no neighbour to go to.
    void Browse(const CharacterSkill* neighbour);
    void ShowSkill(const CharacterSkill& skill);
    void ShowNeedItems(const CharacterSkill& skill) const;
    void ShowEffectTexts(const CharacterSkill& skill) const;
    void LevelUp() const;

    // 0 and None while no skill is shown.
    int _currentSkillKey = 0;
    ESkillType _currentSkillType = ESkillType::None;
};

}  // namespace lf
