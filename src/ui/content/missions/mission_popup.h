#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "ui/content/missions/mission_claims.h"
#include "ui/content/missions/mission_list.h"
#include "ui/framework/screen.h"

namespace lf {

class MissionPopupView : public BasePopupView {
public:
    MissionList& DailyMissions = Find<MissionList>("List_Daily");
    MissionList& RepeatMissions = Find<MissionList>("List_Repeat");
    Button& ReceiveAllButton = Find<Button>("Button_ReceiveAll");

    // Hides the popup and makes the cards of both lists.
    void Initialize() override;

    // A card with the key and the kind of the mission that it shows.
    using CardTriple = std::tuple<int, MissionCard&, EMissionClassification>;

    std::vector<MissionCardEntry> GetNormalCards() const { return DailyMissions.GetCards(); }
    std::vector<MissionCardEntry> GetRepeatCards() const { return RepeatMissions.GetCards(); }
    // The daily cards, then the repeat ones.
    std::vector<CardTriple> GetCards() const;
    // Null for a mission without a card here.
    MissionCard* GetCard(int key, EMissionClassification type) const;

    // What tells the list on screen: the first daily card, or the daily list while it has none.
    SceneObject& NormalShownMarker() const;
    // The daily list is on screen while its first card is.
    bool IsNormalShown() const { return NormalShownMarker().IsActiveInHierarchy(); }
    // The cards of the list on screen.
    std::vector<MissionCardEntry> GetShownCards() const {
        return IsNormalShown() ? GetNormalCards() : GetRepeatCards();
    }
};

// The daily and the repeat missions, one list at a time.
class MissionPopupPresenter : public Presenter<MissionPopupView> {
public:
    // Claims the mission of the card and shows what it brought.
    void TryMissionClear(int key, EMissionClassification type, MissionCard& card);
    // Claims every mission of the list on screen, and shows what each brought.
    void TryAllClearMission();
    bool TryEnableReceiveAllButton();

private:
    void OnInitialize() override;
    void OnRelease() override;

    void SetupMissionCard(int key, MissionCard& card, EMissionClassification type);
    // Shows the mission's state and progress; a repeat mission also shows a count above its goal.
    void UpdateCard(int key, MissionCard& card, EMissionClassification type);
    // The card's dot follows the goal of the mission's present tracker, and goes dark when that is disposed.
    void SetupRedDot(int key);

    TempItems _tempItems = NewTempItems();
    std::map<int, Scope> _dotFollowers;
};

}  // namespace lf
