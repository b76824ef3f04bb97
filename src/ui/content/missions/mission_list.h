#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/quest_tables.h"
#include "ui/content/missions/mission_card.h"

namespace lf {

// A card of a mission list, with the key and the kind of the mission that it shows.
struct MissionCardEntry {
    int Key = 0;
    MissionCard* Card = nullptr;
    EMissionClassification Type = EMissionClassification::None;
};

// What a claim granted, by item key in the order it came, each amount as a 32-bit whole number.
using TempItems = std::vector<std::pair<int, std::int32_t>>;

// Adds to `into` every item that the inventory announces as added while `claim` runs.
void CollectAddedItems(TempItems& into, const std::function<void()>& claim);

// The reward's icon and amount, and the title, of the mission of `row`.
void FillMissionCard(MissionCard& card, const MissionDataField& row);

// Lights the dot `name` while the tracker's goal is reached and puts it out when the tracker is disposed, for as long
// as `follower` holds. Unless a dot of that name is known already, it is made on `button` under `parentDot`.
void FollowGoalWithDot(Scope& follower, IReadonlyCompletionChecker& checker, const std::string& name, Button& button,
                       std::string_view parentDot);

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
