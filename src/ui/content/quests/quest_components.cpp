#include "ui/content/quests/quest_components.h"

#include "ui/content/missions/mission_card.h"
#include "ui/framework/screen.h"

namespace lf {

void RegisterQuestScreens(ComponentRegistry& registry) { registry.Add<MissionCard>(); }

}  // namespace lf
