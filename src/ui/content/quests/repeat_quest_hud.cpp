/*
 * Shows the running repeat quest on the shared quest card and handles its press. Each quest change
 * links the card to the system's checker again, which hides the card or writes its label, reward
 * and progress before following. A press claims through TryNext or, when that fails, asks the
 * opener for the checker's completion type.
 */
#include "ui/content/quests/repeat_quest_hud.h"

#include "app/sound/sound_type.h"
#include "content/completion/goal_title.h"
#include "content/quests/repeat_quest_system.h"
#include "ui/content/quests/completion_opener.h"

namespace lf {

void RepeatQuestHudPresenter::OnInitialize() {
    Observe(RepeatQuestSystem::Instance().OnQuestChanged(), [this] { LinkCompletionChecker(); });
    OnClick(View().InteractionButton, [this] { InteractionButton_OnClicked(); });
    LinkCompletionChecker();
}

void RepeatQuestHudPresenter::LinkCompletionChecker() {
    IReadonlyCompletionChecker& checker = RepeatQuestSystem::Instance().CompletionChecker();
    // The checker is a reference, so the lack of a running quest shows in IsObserve and not in a
    // null. The quest's label and reward are read only past this test.
    if (!checker.IsObserve()) return View().Hide();

    View().Show();
    SetLabel();
    SetReward();
    View().SetProgress(checker.Value(), checker.Goal(), checker.IsGoal().Value());
    View().Follow(checker);
}

void RepeatQuestHudPresenter::SetLabel() {
    const RepeatQuestField& quest = RepeatQuestSystem::Instance().CurrentQuest();
    View().SetLabel(GoalTitle(quest.MissionName, quest.Completion()));
}

void RepeatQuestHudPresenter::SetReward() {
    // The card has room for one reward, the first entry; the quest must have at least one.
    const auto& [item, count] = *RepeatQuestSystem::Instance().CurrentQuest().Rewards.begin();
    View().SetReward(item, count);
}

void RepeatQuestHudPresenter::InteractionButton_OnClicked() {
    RepeatQuestSystem& quests = RepeatQuestSystem::Instance();
    View().PlayClickEffect();
    if (quests.TryNext()) {
        SoundTypeUtils::TryPlay(ESoundType::Reward);
        // With no quest for the hero's level, the claimed one would stay on the panel, shining as if it could be
        // claimed again.
        if (!quests.CompletionChecker().IsObserve()) View().Hide();
    } else {
        SoundTypeUtils::TryPlay(ESoundType::PopupOpen);
        TriggerEvent(CompletionOpenerPresenter::OnRequestOpen{quests.CompletionChecker().Type});
    }
}

}  // namespace lf
