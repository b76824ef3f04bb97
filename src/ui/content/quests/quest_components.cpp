/*
 * Registers the layout components and the screens of the quests, the missions, the tutorial
 * highlighter and the text bubbles.
 */
#include "ui/content/quests/quest_components.h"

#include "ui/content/missions/event_mission_popup.h"
#include "ui/content/missions/mission_popup.h"
#include "ui/content/quests/completion_opener.h"
#include "ui/content/quests/main_mission.h"
#include "ui/content/quests/repeat_quest_hud.h"
#include "ui/content/tutorial/highlighter.h"
#include "ui/hud/bubble/character_text_bubble.h"

namespace lf {

void RegisterQuestScreens(ComponentRegistry& registry) {
    // These are parts of a layout rather than screens; the opener's view, for one, collects its
    // CompletionDestination objects from there.
    registry.Add<MissionCard, MissionList, CompletionDestination>();
    RegisterScreens<MainMissionPresenter, RepeatQuestHudPresenter, CompletionOpenerPresenter, HighlighterPresenter,
                    CharacterTextBubblePresenter, MissionPopupPresenter, EventMissionPopupPresenter>(registry);
}

}  // namespace lf
