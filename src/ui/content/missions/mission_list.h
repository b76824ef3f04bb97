#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/quest_tables.h"
#include "engine/core/task.h"
#include "ui/content/missions/mission_card.h"

namespace lf {

// A card of a mission list, with the key and the kind of the mission that it shows.
struct MissionCardEntry {
    int Key = 0;
    MissionCard* Card = nullptr;
    EMissionClassification Type = EMissionClassification::None;
};

// The reward's icon and amount, and the title, of the mission of `row`.
void FillMissionCard(MissionCard& card, const MissionDataField& row);

// Lights the dot `name` while the tracker's goal is reached and puts it out when the tracker is disposed, for as long
// as `follower` holds. Unless a dot of that name is known already, it is made on `button` under `parentDot`.
void FollowGoalWithDot(Scope& follower, IReadonlyCompletionChecker& checker, const std::string& name, Button& button,
                       std::string_view parentDot);

// Runs `then` once the daily refresh has put the new trackers of the missions in place, a few frames after it.
Task<> AfterRefreshSettles(std::function<void()> then);

// The cards of all missions of one kind, in key order. Its presenter fills them, wires them and keeps them up to date.
class MissionList : public Widget {
public:
    // One card for each mission of the kind: the template is the first, and the others are copies of it beside it.
    void CreateCards(EMissionClassification kind);

    // In key order.
    std::vector<MissionCardEntry> GetCards() const;
    // Null for a mission that the list does not show.
    MissionCard* GetCard(int key) const;

private:
    MissionCard& _template = Find<MissionCard>("MissionCard");
    std::vector<MissionCard*> _missionCards;
    std::vector<int> _keys;
    EMissionClassification _kind = EMissionClassification::None;
};

}  // namespace lf
