/*
 * Fills one ComponentRegistry with the component types of the engine, the game's managers, battle,
 * the app shell and the user interface. RegisterComponents keeps no state of its own: it passes
 * the same registry to one registration function after another, and each of those decides which
 * types it adds. The calls run in the order written, layouts first and settings screens last.
 */
#include "game/components.h"

#include "app/shell_components.h"
#include "app/sound/sound_components.h"
#include "battle/actor_components.h"
#include "battle/field_components.h"
#include "battle/skills/skill_components.h"
#include "data/save/save_manager.h"
#include "engine/canvas/layouts.h"
#include "engine/scene/component_registry.h"
#include "engine/world/world_components.h"
#include "game/game_manager.h"
#include "kit/kit_components.h"
#include "ui/content/claim_screens.h"
#include "ui/content/events/event_components.h"
#include "ui/content/quests/quest_components.h"
#include "ui/content/shop/shop_components.h"
#include "ui/content/social/social_components.h"
#include "ui/framework/framework_components.h"
#include "ui/growth/buffs/buff_screens.h"
#include "ui/growth/drawing/drawing_components.h"
#include "ui/growth/growth_tab/growth_tab_components.h"
#include "ui/growth/items/item_components.h"
#include "ui/growth/rewards/reward_components.h"
#include "ui/growth/sanctuary/sanctuary_screens.h"
#include "ui/growth/skills/skill_screens.h"
#include "ui/hud/hud_components.h"
#include "ui/hud/settings/settings_components.h"
#include "ui/hud/skills/skill_use_deck.h"
#include "ui/lounge/lounge_presenter.h"
#include "ui/title/title_components.h"

namespace lf {

void RegisterComponents(ComponentRegistry& registry) {
    Layouts::Register(registry);
    // The two managers are named here by type, while the other components come in through the
    // functions of their own areas. That is why this list needs the headers of both classes.
    registry.Add<GameManager, SaveManager>();
    RegisterWorldComponents(registry);
    RegisterKitComponents(registry);
    RegisterActorComponents(registry);
    RegisterSkillComponents(registry);
    RegisterShellComponents(registry);
    RegisterSoundComponents(registry);
    RegisterFieldComponents(registry);
    RegisterFrameworkComponents(registry);
    RegisterQuestScreens(registry);
    RegisterTitleComponents(registry);
    RegisterShopScreens(registry);
    RegisterClaimScreens(registry);
    RegisterEventScreens(registry);
    RegisterSocialScreens(registry);
    RegisterLoungeScreens(registry);
    RegisterItemScreens(registry);

    RegisterRewardScreens(registry);
    RegisterGrowthTabScreens(registry);
    RegisterSkillScreens(registry);
    RegisterSkillBar(registry);
    RegisterSanctuaryScreens(registry);
    RegisterBuffScreens(registry);
    RegisterDrawingScreens(registry);
    RegisterHudScreens(registry);
    // Nothing here undoes earlier steps: if one of the calls throws, the exception leaves this
    // function at once and the calls after it do not run.
    RegisterSettingsScreens(registry);
}

}  // namespace lf
