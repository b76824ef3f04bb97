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
private:
    void OnInitialize() override;
    void TryEnableReceiveAllButton();
};

}  // namespace lf
