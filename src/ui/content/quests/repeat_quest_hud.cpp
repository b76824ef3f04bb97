#include "ui/content/quests/repeat_quest_hud.h"

#include "app/sound/sound_type.h"
#include "content/completion/goal_title.h"
#include "content/quests/repeat_quest_system.h"
#include "ui/content/quests/completion_opener.h"

namespace lf {

void RepeatQuestHudPresenter::OnInitialize() {
    Observe(RepeatQuestSystem::Instance().OnQuestChanged(), [this] { LinkCompletionChecker(); });
    OnClick(View().InteractionButton, [this] { ClaimOrOpen(); });
    LinkCompletionChecker();
}

void RepeatQuestHudPresenter::LinkCompletionChecker() {
    const RepeatQuestSystem& quests = RepeatQuestSystem::Instance();
    if (!quests.CompletionChecker().IsObserve()) return View().Hide();

    const RepeatQuestField& quest = quests.CurrentQuest();
    const auto& [item, count] = *quest.Rewards.begin();
    View().ShowQuest(GoalTitle(quest.MissionName, quest.Completion()), item, count, quests.CompletionChecker());
}

void RepeatQuestHudPresenter::ClaimOrOpen() {
    RepeatQuestSystem& quests = RepeatQuestSystem::Instance();
    View().PlayClickEffect();
    if (quests.TryNext()) {
        SoundTypeUtils::TryPlay(ESoundType::Reward);
        if (!quests.CompletionChecker().IsObserve()) View().Hide();
    } else {
        SoundTypeUtils::TryPlay(ESoundType::PopupOpen);
        TriggerEvent(CompletionOpenerPresenter::OnRequestOpen{quests.CompletionChecker().Type});
    }
}

}  // namespace lf
