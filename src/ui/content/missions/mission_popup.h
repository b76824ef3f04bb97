#pragma once

#include "ui/content/missions/mission_list.h"
#include "ui/framework/screen.h"

namespace lf {

class MissionPopupView : public BasePopupView {
public:
    MissionList& DailyMissions = Find<MissionList>("List_Daily");
    MissionList& RepeatMissions = Find<MissionList>("List_Repeat");
    Button& ReceiveAllButton = Find<Button>("Button_ReceiveAll");

    std::vector<MissionCardEntry> GetNormalCards() const { return DailyMissions.GetCards(); }
    std::vector<MissionCardEntry> GetRepeatCards() const { return RepeatMissions.GetCards(); }
    // The daily cards, then the repeat ones.
    std::vector<MissionCardEntry> GetCards() const;
    // Null for a mission without a card here.
    MissionCard* GetCard(int key, EMissionClassification type) const;
    // The list on screen: the daily one while its first card is shown.
    MissionList& ShownList() const;
};

// The daily and the repeat missions, one list at a time.
class MissionPopupPresenter : public Presenter<MissionPopupView> {
public:
    // Claims the mission and shows what it brought.
    void TryMissionClear(int key, EMissionClassification type);
    // Claims every mission of the list on screen, and shows what each brought.
    void TryAllClearMission();
    bool TryEnableReceiveAllButton();

private:
    void OnInitialize() override;

    TempItems _tempItems = [] {
        TempItems items;
        items.reserve(16);
        return items;
    }();
};

}  // namespace lf
