#pragma once

#include <vector>

#include "ui/framework/screen.h"
#include "ui/hud/stages/stage_card.h"

namespace lf {

// A chapter's stages in a recycled list: five cards take turns to show the entries that are scrolled into sight.
class StageTabView : public BasePopupView {
public:
    static constexpr int FilledCardCount = 5;

    LocalizationTextHelper& ChapterText = FindText("Text_Chapter");
    LocalizationTextHelper& ChapterName = FindText("Text_ChapterName");
    Button& PrevButton = Find<Button>("Button_Prev");
    Button& NextButton = Find<Button>("Button_Next");
    Button& ShowRepeatButton = Find<Button>("Button_ShowRepeat");
    Button& ShowThrowingButton = Find<Button>("Button_ShowChallenge");

    void Initialize() override;
    // Room for `count` entries, from the top of the list.
    void CreateStageCards(int count);
    // Shown at once when its card is in sight.
    void Register(int index, StageCardEntry entry);
    void ScrollToCard(int index);
    const std::vector<StageCardEntry>& StageCardEntries() const { return _entries; }

private:
    float CardPitch() const;
    int FirstIndexInSight() const;
    void UpdateStageCards();

    ScrollArea& _list = Find<ScrollArea>("List");
    ElementPool<StageCard> _cards{Find<StageCard>("Card")};
    std::vector<StageCardEntry> _entries;
    int _firstIndex = 0;
};

// Lets the player browse the stages a chapter at a time and jump to one. Every end of a stage closes it.
class StageTabPresenter : public Presenter<StageTabView> {
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
    void TurnPage(int step);
    void JumpTo(int stageKey);
    // False for a chapter that does not exist. The chapter already shown is kept as it is, scrolled where the player
    // left it, unless a stage has changed since.
    bool ShowChapter(int chapter);
    void FillEntries();
    // The chapter of the current stage, as each opening shows it.
    void UpdateUI(int chapter) { ShowChapter(chapter); }

    int _showingChapter = -1;
    bool _stageChangeFlag = false;
};

}  // namespace lf
