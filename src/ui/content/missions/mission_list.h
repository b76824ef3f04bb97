#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// The cards of all missions of one kind, in key order, with their red dots. Its presenter claims them.
class MissionList : public Widget {
public:
    // A card's receive button was pressed; the key of its mission.
    Signal<int> OnReceiveClicked;
    // The list has come into sight.
    Signal<> OnShown;

    // The cards' dots hang under `parentDot`. The list works until the handle is gone.
    Subscription Bind(EMissionClassification kind, std::string parentDot);

    // In key order.
    std::vector<MissionCardEntry> GetCards() const;
    // Null for a mission that the list does not show.
    MissionCard* GetCard(int key) const;
    // The keys in the order in which a claim of all takes them: a daily or repeat mission that counts claims goes
    // last, so that those of this very tap count for it.
    std::vector<int> ClaimOrder() const;
    bool CanReceiveAny() const;

    // Shows the mission's state and progress on its card; a key without a card is ignored.
    void UpdateCard(int key);
    void UpdateAllCards();

private:
    void OnEnable() override;

    // The template is the first card, and the others are copies of it beside it.
    void CreateCards(int count);
    // The dot follows the goal of the mission's present tracker, and goes dark when that is disposed.
    void SetupRedDot(int key);
    Task<> SetupRedDotLater(int key);
    std::string DotName(int key) const;

    MissionCard& _template = Find<MissionCard>("MissionCard");
    std::vector<MissionCard*> _missionCards;
    std::vector<int> _keys;
    EMissionClassification _kind = EMissionClassification::None;
    std::string _parentDot;
    std::map<int, Scope> _dotFollowers;
    Scope _bindings;
};

}  // namespace lf
