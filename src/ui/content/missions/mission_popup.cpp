#include "ui/content/missions/mission_popup.h"

namespace lf {
namespace {

constexpr char DailyDot[] = "mission_daily";
constexpr char RepeatDot[] = "mission_repeat";

}  // namespace

void MissionPopupPresenter::OnInitialize() {
    MissionPopupView& view = View();
    AddTo(view.DailyMissions.Bind(EMissionClassification::Daily, DailyDot), this);
    AddTo(view.RepeatMissions.Bind(EMissionClassification::Repeat, RepeatDot), this);

    for (MissionList* list : {&view.DailyMissions, &view.RepeatMissions}) {
        Observe(list->OnShown, [&view, list] { view.ReceiveAllButton.SetInteractable(list->CanReceiveAny()); });
    }
    OnClick(view.ReceiveAllButton, [&view] {
        MissionList& shown = view.DailyMissions.IsShow() ? view.DailyMissions : view.RepeatMissions;
        if (shown.ReceiveAll()) view.ReceiveAllButton.SetInteractable(false);
    });
}

}  // namespace lf
