#pragma once

#include "content/completion/completion_checker.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui_particles.h"
#include "ui/framework/screen.h"

namespace lf {

// A quest on the battle screen: its title, reward and progress, and a shine while it can be claimed.
class QuestCardView : public BaseView {
public:
    Button& InteractionButton = Find<Button>("BtnInteraction");

    // Shows the card and follows the tracker until the next call.
    void ShowQuest(const LthEntry& title, int rewardItem, int rewardCount, IReadonlyCompletionChecker& checker);
    void PlayClickEffect() { _clickFx.Play(); }

    void SetLabel(const LthEntry& title) { _label.Apply(title); }
    void SetReward(int rewardItem, int rewardCount);
    // The progress, and the shine while the goal is reached.
    void SetProgress(int current, int goal, bool isGoal);
    // "Complete" from the goal on, and the count out of the goal below it.
    void UpdateCompletionText(int current, int goal);
    // Shows each change of the tracker's progress, until the next call.
    void Follow(IReadonlyCompletionChecker& checker);

private:
    LocalizationTextHelper& _label = FindText("TxtLabel");
    LocalizationTextHelper& _rewardValueText = FindText("TxtReward");
    LocalizationTextHelper& _progressText = FindText("Progress/Text");
    Slider& _progressBar = Find<Slider>("Progress");
    Image& _icon = Find<Image>("ImgIcon");
    SceneObject& _shine = Find("FxShiny");
    UiParticles& _clickFx = Find<UiParticles>("FxClick");
    Subscription _following;
};

}  // namespace lf
