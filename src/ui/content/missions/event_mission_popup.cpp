#include "ui/content/missions/event_mission_popup.h"

#include "content/missions/mission_system.h"

namespace lf {
namespace {

constexpr char EventDot[] = "mission_event";
constexpr char ReceiveAllDot[] = "mission_event_all";

}  // namespace

void EventMissionPopupPresenter::OnInitialize() {
    MissionList& missions = View().Missions;
    AddTo(missions.Bind(EMissionClassification::Event, EventDot), this);
    CreateRedDot(View().ReceiveAllButton, ReceiveAllDot, EventDot);

    const auto update = [this] { TryEnableReceiveAllButton(); };
    OnClick(View().ReceiveAllButton, [&missions, update] {
        if (missions.ReceiveAll()) update();
    });
    Observe(missions.OnShown, update);
    Observe(missions.OnReceived, update);
    Observe(MissionSystem::Instance().OnRefreshed(), update);
    update();
}

void EventMissionPopupPresenter::TryEnableReceiveAllButton() {
    const bool canReceive = View().Missions.CanReceiveAny();
    View().ReceiveAllButton.SetInteractable(canReceive);
    SetRedDot(ReceiveAllDot, canReceive);
}

}  // namespace lf
