#pragma once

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
    // Claims the mission and shows what it brought.
    void TryMissionClear(int key);
    // Claims every event mission in key order, and shows what each brought.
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
