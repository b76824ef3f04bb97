#pragma once

#include "ui/content/missions/mission_list.h"
#include "ui/framework/screen.h"

namespace lf {

class MissionPopupView : public BasePopupView {
public:
    MissionList& DailyMissions = Find<MissionList>("List_Daily");
    MissionList& RepeatMissions = Find<MissionList>("List_Repeat");
    Button& ReceiveAllButton = Find<Button>("Button_ReceiveAll");
};

// The daily and the repeat missions, one list at a time.
class MissionPopupPresenter : public Presenter<MissionPopupView> {
private:
    void OnInitialize() override;
};

}  // namespace lf
