#pragma once

#include <string_view>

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

    // The reward's slot, which shows the item's icon in its frame.
    DrawingItemSlot& Icon() const { return *_icon; }
    LocalizationTextHelper& TextRewardCount() const { return *_textRewardCount; }
    LocalizationTextHelper& TextTitle() const { return *_textTitle; }
    Slider& ProgressBar() const { return *_progressBar; }
    LocalizationTextHelper& TextProgressCount() const { return *_textProgressCount; }
    LocalizationTextHelper& TextProgress() const { return *_textProgress; }
    SceneObject& TextComplete() const { return *_textComplete; }
    Button& ButtonReceive() const { return *_buttonReceive; }

    void SetTitle(int textKey, CompletionGoal goal);
    // The item's picture in the slot, and the count, in plain digits as every list of tasks writes it, on the card's
    // own label: the slot's count stays the slot's.
    void SetReward(int itemKey, int count);
    void SetProgress(int value, int goal);

    EState State() const { return _state; }
    // None, or any value that is not a state, leaves the card as it looks.
    void SetState(EState state);

    // State and progress from a tracker, which is null once the task has been claimed. A count above the goal shows
    // only with `showsSurplus`.
    void ShowProgress(IReadonlyCompletionChecker* checker, CompletionGoal goal, bool showsSurplus = false);

    // Takes each element again from its place in the card, for a card whose layout was changed after it was made. An
    // element whose place is empty, or holds no element of its kind, stays as it was. The game itself never needs it.
    void SetGUIElemenet();

private:
    static constexpr std::string_view IconPath = "Left";
    static constexpr std::string_view TextRewardCountPath = "Left/Text_Reward_Count";
    static constexpr std::string_view TextTitlePath = "Middle/Text_Title";
    static constexpr std::string_view ProgressBarPath = "Middle/ProgressBar_Progress";
    static constexpr std::string_view TextProgressCountPath = "Middle/ProgressBar_Progress/Text";
    static constexpr std::string_view TextProgressPath = "Right/Text_Progress";
    static constexpr std::string_view TextCompletePath = "Right/Text_Complete";
    static constexpr std::string_view ButtonReceivePath = "Right/Button_Receive";

    DrawingItemSlot* _icon = &Find<DrawingItemSlot>(IconPath);
    LocalizationTextHelper* _textRewardCount = &FindText(TextRewardCountPath);
    LocalizationTextHelper* _textTitle = &FindText(TextTitlePath);
    Slider* _progressBar = &Find<Slider>(ProgressBarPath);
    LocalizationTextHelper* _textProgressCount = &FindText(TextProgressCountPath);
    LocalizationTextHelper* _textProgress = &FindText(TextProgressPath);
    SceneObject* _textComplete = &Find(TextCompletePath);
    Button* _buttonReceive = &Find<Button>(ButtonReceivePath);
    EState _state = EState::None;
};

}  // namespace lf
