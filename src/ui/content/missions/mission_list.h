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

// The card's state and progress from its mission's tracker; a repeat mission also shows a count above its goal.
void ShowMissionProgress(const MissionCardEntry& entry);

// Lights the dot `name` while the tracker's goal is reached and puts it out when the tracker is disposed, for as long
// as `follower` holds. Unless a dot of that name is known already, it is made on `button` under `parentDot`.
void FollowGoalWithDot(Scope& follower, IReadonlyCompletionChecker& checker, const std::string& name, Button& button,
                       std::string_view parentDot);

// What both mission presenters do with their cards. Each keeps its own steps for a card's dot and progress, which
// these call where a card needs them. What it subscribes to lasts until End.
class MissionCardSteps {
public:
    MissionCardSteps(std::function<void(int key)> setupRedDot, std::function<void(const MissionCardEntry&)> updateCard)
        : _setupRedDot(std::move(setupRedDot)), _updateCard(std::move(updateCard)) {}

    // The reward and the title from the mission's row, `claim` on the receive button, then the dot and the progress.
    void SetupMissionCard(const MissionCardEntry& entry, std::function<void()> claim);
    void UpdateCards(const std::vector<MissionCardEntry>& cards) const;
    // The daily refresh hands each mission a new tracker. The dot of a mission that `isFollowed` takes follows the
    // new one once it is in place.
    void FollowRefreshedTrackers(std::function<bool(int key)> isFollowed);
    void End() { _scope.End(); }

private:
    std::function<void(int)> _setupRedDot;
    std::function<void(const MissionCardEntry&)> _updateCard;
    Scope _scope;
};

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
