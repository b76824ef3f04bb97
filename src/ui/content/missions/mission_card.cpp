/*
 * Draws one task's card from a tracker. ShowProgress picks the state and the numbers, SetState
 * switches between labels and button, and SetProgress fills the bar; a presenter supplies title,
 * reward and the press. The elements are found when the card is made, and SetGUIElemenet looks
 * them up again.
 */
#include "ui/content/missions/mission_card.h"

#include <algorithm>

#include "content/completion/goal_title.h"
#include "engine/scene/scene_object_utils.h"
#include "ui/framework/screen.h"

namespace lf {

void MissionCard::SetTitle(int textKey, CompletionGoal goal) { _textTitle->Apply(GoalTitle(textKey, goal)); }

void MissionCard::SetReward(int itemKey, int count) {
    _icon->Configure(itemKey);
    _textRewardCount->SetFormat(count);
}

void MissionCard::SetProgress(int value, int goal) {
    // 3 of 4 fills 0.75 of the bar; a goal of zero or less fills it whole and avoids the division.
    _progressBar->SetValue(goal > 0 ? static_cast<float>(value) / static_cast<float>(goal) : 1);
    _textProgressCount->SetFormat(value, goal);
}

void MissionCard::SetState(EState state) {
    // Stored before the check, so State() reports the new value even where the look stays the
    // same.
    _state = state;
    if (state != EState::Progressed && state != EState::Completed && state != EState::Received) return;

    SceneObjectUtils::SetShow(*_textProgress, state == EState::Progressed);
    SceneObjectUtils::SetShow(*_buttonReceive, state == EState::Completed);
    SceneObjectUtils::SetShow(*_textComplete, state == EState::Received);
    RectOf(*this).SetProperty("highlighted", state == EState::Completed);
}

void MissionCard::ShowProgress(IReadonlyCompletionChecker* checker, CompletionGoal goal, bool showsSurplus) {
    if (!checker) {
        // The goal of a stage or a dungeon is its key, such as 110, which is no count to show.
        const int shownGoal = IsKeyCompletion(goal.Type) ? 1 : goal.Value;
        SetState(EState::Received);
        SetProgress(shownGoal, shownGoal);
        return;
    }
    SetState(checker->Value() < checker->Goal() ? EState::Progressed : EState::Completed);
    // With 12 against a goal of 10, the card shows 12 and 10 with surplus, otherwise 10 and 10.
    SetProgress(showsSurplus ? checker->Value() : std::min(checker->Value(), checker->Goal()), checker->Goal());
}

void MissionCard::SetGUIElemenet() {
    SceneObjectUtils::Find(*this, IconPath, _icon);
    SceneObjectUtils::Find(*this, TextRewardCountPath, _textRewardCount);
    SceneObjectUtils::Find(*this, TextTitlePath, _textTitle);
    SceneObjectUtils::Find(*this, ProgressBarPath, _progressBar);
    SceneObjectUtils::Find(*this, TextProgressCountPath, _textProgressCount);
    SceneObjectUtils::Find(*this, TextProgressPath, _textProgress);
    // The label is a plain scene object, and the null check here keeps the old pointer when the
    // place is empty.
    if (SceneObject* complete = Object().Find(TextCompletePath)) _textComplete = complete;
    SceneObjectUtils::Find(*this, ButtonReceivePath, _buttonReceive);
}

}  // namespace lf
