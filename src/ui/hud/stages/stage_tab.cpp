/*
 * Fills a scrolling list with one chapter of stages. The presenter builds an entry per stage from
 * the tables and the player's progress and registers it with the view, which stores it and draws
 * it if a card covers its index. Scrolling later redraws from those stored entries without asking
 * the presenter. A stage event marks the entries as stale, and the next fill clears that mark.
 */
#include "ui/hud/stages/stage_tab.h"

#include <algorithm>

#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "ui/framework/display/common_texts.h"
#include "ui/hud/hud_texts.h"

namespace lf {
namespace {

constexpr float CardSpacing = 12;

// The opening stages stay behind the curtain until the player has left the early chapters.
constexpr int LastEarlyChapter = 2;
constexpr int LastOpeningStage = MakeStageKey(1, 25);

// Two rules draw the curtain: a cleared stage that cannot be repeated, or an opening stage while
// the best stage lies in an early chapter. With a best stage of 2-10, stage 1-5 is curtained even
// if it is repeatable; with 3-1 only the first rule can apply to it.
bool IsCurtained(int key) {
    const StageRewardSystem& progress = StageRewardSystem::Instance();
    if (progress.WasClearedStage(key) && !progress.CanRepeatStage(key)) return true;
    return ChapterOf(progress.BestStage().Value()) <= LastEarlyChapter && key <= LastOpeningStage;
}

// Guaranteed items keep their counts, while possible drops carry the PossibleDrop marker where the
// count would be. A chance of zero leaves its drops out.
ItemCounts ListRewards(const StageRewardDataField& reward) {
    ItemCounts items = ToItemCounts(reward.RewardItems);
    const auto addDrops = [&items](int chance, const auto& keys) {
        if (chance == 0) return;
        for (const int key : keys) items.emplace_back(key, RewardSlots::PossibleDrop);
    };
    addDrops(reward.RewardEquipItemIDPercent, reward.RewardItemID);
    addDrops(reward.RewardSkillItemIDPercent, reward.RewardSkillID);
    return items;
}

void EnterStage(int key) {
    StageSystem& stages = StageSystem::Instance();
    // Entering the stage already being played does nothing, so it is not restarted.
    if (key == stages.CurrentStageKey.Value()) return;
    if (stages.IsRepeatMode.Value() && StageRewardSystem::IsRepeatStage(key)) {
        stages.StopAndStartRepeatAt(key);
    } else {
        stages.StopAndStartAt(key);
    }
}

// A snapshot: the curtain, warning, current mark and permission to enter are as of this call, so
// they need a new fill after a change. The callback holds just the key and reads the stage state
// when it is pressed.
StageCardEntry DescribeStage(int key) {
    const auto& stage = Row<StageDataTable>(key);
    const auto& reward = Row<StageRewardDataTable>(key);
    return {.StageKey = key,
            .StageName = LthEntry::New(hud_texts::StageNumber, StageNoOf(key)),
            .RecommendedStatText = LthEntry::New(hud_texts::AdvisedStats, BigWrapper(stage.Penetration).ToUnitString(),
                                                 BigWrapper(stage.Hit).ToUnitString()),
            .GoldRewardText = LthEntry::New(common_texts::Value, BigWrapper(reward.StageRewardGold).ToUnitString()),
            .ExpRewardText = LthEntry::New(common_texts::Value, BigWrapper(reward.StageRewardEXP).ToUnitString()),
            .RewardItems = ListRewards(reward),
            .IsRepeatStage = reward.IsRepeatable(),
            .IsCleared = IsCurtained(key),
            .IsWarning = AdvisedStats{stage.Penetration, stage.Hit}.IsHeroShort(),
            .IsCurrent = key == StageSystem::Instance().CurrentStageKey.Value(),
            .CanEnter = StageRewardSystem::Instance().CanEnterStage(key),
            .OnEnterStage = [key] { EnterStage(key); }};
}

int StageToRepeat() {
    const StageRewardSystem& progress = StageRewardSystem::Instance();
    const int best = progress.BestStage().Value();
    // The repeat stage if one is found, else the best stage, else, with no best stage yet, the
    // challenge stage.
    return StageSystem::Instance().FindRepeatStage().value_or(best > 0 ? best : progress.ChallengeStage());
}

}  // namespace

void StageTabView::Initialize() {
    BasePopupView::Initialize();
    Life().Observe(_list.Scrolled, [this] {
        // Small movements within one card's pitch need no refill, as the cards move with the
        // content.
        if (FirstIndexInSight() != _firstIndex) UpdateStageCards();
    });
}

void StageTabView::CreateStageCards(int count) {
    _entries.assign(count, {});
    // The cards must exist before the height is set, because CardPitch measures the first one.
    _cards.Resize(std::min<int>(FilledCardCount, count));
    _list.SetOffset(Vec2(0));
    // One pitch per entry, less the gap after the last: ten cards 100 high need 112 * 10 - 12 =
    // 1108.
    RectOf(_list.Content()).SetHeight(CardPitch() * static_cast<float>(count) - CardSpacing);
    _firstIndex = FirstIndexInSight();
}

void StageTabView::Register(int index, StageCardEntry entry) {
    _entries.at(index) = std::move(entry);
    // Out of sight, storing is enough, as scrolling there applies the entry. With a first index of
    // 3 and five cards, indices 3 to 7 are drawn now.
    if (index < _firstIndex || index >= _firstIndex + _cards.Count()) return;
    StageCard& card = _cards[index % _cards.Count()];
    card.Apply(_entries[index]);
    RectOf(card).SetAnchoredPosition({0, -CardPitch() * static_cast<float>(index)});
}

// The first card at the top, the last at the bottom, and those between in proportion.
void StageTabView::ScrollToCard(int index) {
    // At least 1, so that a single entry does not divide by zero. With five entries, index 1 gives
    // 1 - 1/4 = 0.75.
    const float last = static_cast<float>(std::max<int>(1, std::ssize(_entries) - 1));
    _list.SetVerticalNormalizedPosition(1 - static_cast<float>(index) / last);
}

float StageTabView::CardPitch() const { return RectOf(_cards[0]).Size().y + CardSpacing; }

// Taken from the offset itself, so that the fastest fling leaves no gap.
int StageTabView::FirstIndexInSight() const {
    if (_entries.empty()) return 0;
    const int topmost = static_cast<int>(_list.Offset().y / CardPitch());
    // The upper bound keeps every card on a real entry when the list is at or past its end: ten
    // entries and five cards stop at 5.
    return std::clamp<int>(topmost, 0, std::ssize(_entries) - _cards.Count());
}

// An entry always goes to the same card, so a step of the list refills only one.
void StageTabView::UpdateStageCards() {
    _firstIndex = FirstIndexInSight();
    for (int index = _firstIndex; index < _firstIndex + _cards.Count(); ++index) {
        // Moving the first index from 3 to 4 leaves entries 4 to 7 on their cards, and entry 8
        // takes the card that entry 3 had.
        StageCard& card = _cards[index % _cards.Count()];
        card.Apply(_entries[index]);
        RectOf(card).SetAnchoredPosition({0, -CardPitch() * static_cast<float>(index)});
    }
}

void StageTabPresenter::OnInitialize() {
    Listen<stage_events::OnStageEnded>([this] {
        // Marked even though the view hides, so that the next opening refills a chapter already
        // shown.
        _stageChangeFlag = true;
        if (View().IsShow()) View().Hide();
    });
    // The list can be opened between two stages.
    Listen<stage_events::OnStageChanged>([this] {
        _stageChangeFlag = true;
        if (IsViewInSight()) FillEntries();
    });
    // The entries must have their places before the first opening registers into them.
    View().CreateStageCards(StagesPerChapter);
    OnShown([this] { UpdateUI(ChapterOf(StageSystem::Instance().CurrentStageKey.Value())); });
    OnClick(View().PrevButton, [this] { TurnPage(-1); });
    OnClick(View().NextButton, [this] { TurnPage(1); });
    OnClick(View().ShowRepeatButton, [this] { JumpTo(StageToRepeat()); });
    OnClick(View().ShowThrowingButton, [this] { JumpTo(StageRewardSystem::Instance().ChallengeStage()); });
}

void StageTabPresenter::TurnPage(int step) {
    ShowChapter(_showingChapter + step);
    // Overrides the scroll to the current stage that ShowChapter may have made.
    View().ScrollToCard(0);
}

void StageTabPresenter::JumpTo(int stageKey) {
    if (ShowChapter(ChapterOf(stageKey))) View().ScrollToCard(StageNoOf(stageKey) - 1);
}

bool StageTabPresenter::ShowChapter(int chapter) {
    // A chapter exists if its first stage has a reward row; this is what stops paging at both
    // ends.
    if (!FindRow<StageRewardDataTable>(MakeStageKey(chapter, 1))) return false;
    if (chapter == _showingChapter && !_stageChangeFlag) return true;
    _showingChapter = chapter;
    FillEntries();

    const int current = StageSystem::Instance().CurrentStageKey.Value();
    // Stage numbers start at 1 and list indices at 0.
    View().ScrollToCard(ChapterOf(current) == chapter ? StageNoOf(current) - 1 : 0);
    return true;
}

void StageTabPresenter::FillEntries() {
    const auto* firstStage = FindRow<StageRewardDataTable>(MakeStageKey(_showingChapter, 1));
    if (!firstStage) return;
    // Cleared once the chapter is known to exist; a return above leaves the mark for a later fill.
    _stageChangeFlag = false;
    View().ChapterText.SetLocalizeID(hud_texts::Chapter, _showingChapter);
    View().ChapterName.SetLocalizeID(firstStage->ChapterName);

    for (int stageNo = 1; stageNo <= StagesPerChapter; ++stageNo) {
        View().Register(stageNo - 1, DescribeStage(MakeStageKey(_showingChapter, stageNo)));
    }
}

}  // namespace lf
