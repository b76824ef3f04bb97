/*
 * Draws a quest card from plain values and keeps its progress current. ShowQuest writes everything
 * once and then follows the checker, whose later changes pass through the same SetProgress.
 */
#include "ui/content/quests/quest_card_view.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "ui/framework/display/common_texts.h"

namespace lf {

void QuestCardView::ShowQuest(const LthEntry& title, int rewardItem, int rewardCount,
                              IReadonlyCompletionChecker& checker) {
    Show();
    SetLabel(title);
    SetReward(rewardItem, rewardCount);
    SetProgress(checker.Value(), checker.Goal(), checker.IsGoal().Value());
    Follow(checker);
}

void QuestCardView::SetReward(int rewardItem, int rewardCount) {
    _icon.SetPicture(Row<ItemDataTable>(rewardItem).Icon);
    _rewardValueText.SetFormat(BigWrapper(rewardCount).ToUnitString());
}

void QuestCardView::SetProgress(int current, int goal, bool isGoal) {
    UpdateCompletionText(current, goal);
    // A reached goal fills the bar without dividing, so a goal of 0 does no harm when isGoal is
    // set. Below the goal, 3 of 12 gives 0.25.
    _progressBar.SetValue(isGoal ? 1 : static_cast<float>(current) / static_cast<float>(goal));
    SceneObjectUtils::SetShow(_shine, isGoal);
}

void QuestCardView::UpdateCompletionText(int current, int goal) {
    // The text goes by the numbers and not by isGoal: 12 of 12 and 15 of 12 both read as complete.
    if (current >= goal) {
        _progressText.SetLocalizeID(common_texts::Complete);
    } else {
        _progressText.SetLocalizeID(common_texts::OutOf, current, goal);
    }
}

void QuestCardView::Follow(IReadonlyCompletionChecker& checker) {
    _following = checker.OnValueChanged().Subscribe(
        [this](int current, int goal, bool isGoal) { SetProgress(current, goal, isGoal); });
}

}  // namespace lf
