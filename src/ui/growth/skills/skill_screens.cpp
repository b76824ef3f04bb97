/*
 * Adds the skill widgets to the registry, then the presenters of the screens whose views look
 * those widgets up.
 */
#include "ui/growth/skills/skill_screens.h"

#include "ui/growth/skills/growth_skill_tab.h"
#include "ui/growth/skills/skill_enchant_popup.h"
#include "ui/growth/skills/skill_equip_popup.h"

namespace lf {

void RegisterSkillScreens(ComponentRegistry& registry) {
    registry.Add<SkillSlot, EquipSkillSlot, SkillLevelSlider>();
    RegisterScreens<GrowthSkillTabPresenter, SkillEquipPopupPresenter, SkillEnchantPopupPresenter>(registry);
}

}  // namespace lf
