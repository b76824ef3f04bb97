#pragma once

#include <map>

#include "ui/content/missions/mission_claims.h"
#include "ui/content/missions/mission_list.h"
#include "ui/framework/screen.h"

namespace lf {

class EventMissionPopupView : public BaseView {
public:
    MissionList& Missions = Find<MissionList>("List_Event");
    Button& ReceiveAllButton = Find<Button>("ButtonReceiveAll");
};

// The missions of the running event, a page of the event hub.
class EventMissionPopupPresenter : public Presenter<EventMissionPopupView> {
public:
    // Claims the mission of the card and shows what it brought.
    void TryMissionClear(int key, MissionCard& card);
    // Claims every event mission in key order, and shows what each brought.
    void TryAllClearMission();
    bool TryEnableReceiveAllButton();

private:
    void OnInitialize() override;
    void OnRelease() override;

    void SetupMissionCard(int key, MissionCard& card);
    void UpdateCard(int key, MissionCard& card);
    // The card's dot follows the goal of the mission's present tracker, and goes dark when that is disposed.
    void SetupRedDot(int key);

    TempItems _tempItems = NewTempItems();
    std::map<int, Scope> _dotFollowers;
};

}  // namespace lf
