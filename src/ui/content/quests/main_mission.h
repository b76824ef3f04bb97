#pragma once

#include "ui/content/quests/quest_card_view.h"

namespace lf {

class MainMissionView : public QuestCardView {
public:
    LocalizationTextHelper& Number = FindText("Number/Text");
};

// The card of the current main quest. A press claims it, or opens the screen where it is worked on. The guides begin
// and end here.
class MainMissionPresenter : public Presenter<MainMissionView> {
public:
    // Claims the quest, or opens the screen where it is worked on.
    void InteractionButton_OnClicked();

    // The guides' steps on the card, by guide and step: each points at the card with its instruction until the card
    // is pressed.
    Task<> TutorialSystem_01_00();
    Task<> TutorialSystem_01_02();
    Task<> TutorialSystem_02_00();
    Task<> TutorialSystem_02_02();
    Task<> TutorialSystem_03_00();
    Task<> TutorialSystem_03_02();
    Task<> TutorialSystem_07_00();
    Task<> TutorialSystem_07_03();
    Task<> TutorialSystem_08_00();
    Task<> TutorialSystem_09_00();
    Task<> TutorialSystem_10_00();
    Task<> TutorialSystem_10_03();

private:
    void OnInitialize() override;
    void Setup();
    Task<> CardStep(int textKey);
};

}  // namespace lf
