#pragma once

#include "ui/content/quests/quest_card_view.h"

namespace lf {

class RepeatQuestHudView : public QuestCardView {};

// The card of the current repeat quest, hidden while none runs. A press claims it, or opens the screen where it is
// worked on.
class RepeatQuestHudPresenter : public Presenter<RepeatQuestHudView> {
public:
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }

    // Claims the quest, or opens the screen where it is worked on.
    void InteractionButton_OnClicked();

private:
    void OnInitialize() override;
    void LinkCompletionChecker();
    void SetLabel();
    void SetReward();
};

}  // namespace lf
