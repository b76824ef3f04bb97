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
private:
    void OnInitialize() override;
    void Setup();
    void ClaimOrOpen();
};

}  // namespace lf
