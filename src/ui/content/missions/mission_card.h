#pragma once

#include "content/completion/completion_checker.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "ui/framework/screens/widget.h"
#include "ui/growth/slots/drawing_item_slot.h"

namespace lf {

// One task of a list: its reward, title and progress, and on the right a label or the button that claims it. Its
// presenter fills it and wires the button.
class MissionCard : public Widget {
public:
    enum class EState { None, Progressed, Completed, Received };

    Button& ButtonReceive = Find<Button>("Right/Button_Receive");

    void SetTitle(int textKey, CompletionGoal goal);
    // The item's picture in the slot, and the count, in plain digits as every list of tasks writes it, on the card's
    // own label: the slot's count stays the slot's.
    void SetReward(int itemKey, int count);
    void SetProgress(int value, int goal);

    EState State() const { return _state; }
    // None leaves the card as it looks.
    void SetState(EState state);

    // State and progress from a tracker, which is null once the task has been claimed. A count above the goal shows
    // only with `showsSurplus`.
    void ShowProgress(IReadonlyCompletionChecker* checker, CompletionGoal goal, bool showsSurplus = false);

private:
    DrawingItemSlot& _reward = Find<DrawingItemSlot>("Left");
    LocalizationTextHelper& _textRewardCount = FindText("Left/Text_Reward_Count");
    LocalizationTextHelper& _textTitle = FindText("Middle/Text_Title");
    Slider& _progressBar = Find<Slider>("Middle/ProgressBar_Progress");
    LocalizationTextHelper& _textProgressCount = FindText("ProgressBar_Progress/Text");
    SceneObject& _textProgress = Find("Right/Text_Progress");
    SceneObject& _textComplete = Find("Right/Text_Complete");
    EState _state = EState::None;
};

}  // namespace lf
