#pragma once

#include <string>
#include <vector>

#include "ui/content/missions/mission_card.h"
#include "ui/framework/screens/element_pool.h"

namespace lf {

// The cards of all missions of one kind, in key order, with their red dots. It claims them and shows the rewards.
class MissionList : public Widget {
public:
    // After a claim by a card's own button.
    Signal<> OnReceived;
    // The list has come into sight.
    Signal<> OnShown;

    // The cards' dots hang under `parentDot`. The list works until the handle is gone.
    Subscription Bind(EMissionClassification kind, std::string parentDot);

    bool CanReceiveAny() const;
    // False when there was nothing to claim.
    bool ReceiveAll();

private:
    void OnEnable() override;

    void Receive(int key);
    void Refresh(int key);
    void RefreshAll();
    std::string DotName(int key) const;

    ElementPool<MissionCard> _cards{Find<MissionCard>("MissionCard")};
    std::vector<int> _keys;
    EMissionClassification _kind = EMissionClassification::None;
    std::string _parentDot;
    Scope _bindings;
};

}  // namespace lf
