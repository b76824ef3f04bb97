#pragma once

#include <utility>
#include <vector>

#include "contracts/skill_types.h"
#include "ui/growth/skills/skill_slot.h"

namespace lf {

// The growth tab's skill page. A slot's place in its list says which skill it shows.
class GrowthSkillTabView : public BaseView {
public:
    using KeyedSlots = std::vector<std::pair<int, SkillSlot*>>;
    static constexpr int FirstActiveKey = 1;
    static constexpr int FirstPassiveKey = 100;

    SkillLevelSlider& Bonus = Find<SkillLevelSlider>("Bonus");
    Button& EquipButton = Find<Button>("Button_Equip");
    Button& EnchantButton = Find<Button>("Button_Enchant");

    KeyedSlots Slots() const;
    KeyedSlots Slots(ESkillType type) const;
};

// Lists every skill with its level, lock and red dot, shows the bonus of their summed levels, and leads to the popups
// that level skills and fill decks.
class GrowthSkillTabPresenter : public Presenter<GrowthSkillTabView> {
private:
    void OnInitialize() override;
    void SetupSlot(int skillKey, SkillSlot& slot);
    void ResetLockState() const;
    void UpdateUIWithBonusLevel() const;
    void UpdateRedDots() const;
    void OnEquipButton() const;
    void OnEnchantButton() const;

    GrowthSkillTabView::KeyedSlots _slots;
};

}  // namespace lf
