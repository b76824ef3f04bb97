#pragma once

#include <vector>

#include "contracts/item_counts.h"
#include "foundation/enumerable_utils.h"
#include "foundation/lth_entry.h"

// The reward-result popup. Whoever grants items asks for it right after the grant.
namespace lf::reward_events {

// The text key of the title that most rewards share.
inline constexpr int RewardTitle = 1100006;

// Shows the items, with equal keys summed.
struct OnRequestShow {
    LthEntry Title;
    ItemCounts Items;

    OnRequestShow(LthEntry title, const ItemCountRange auto& items)
        : Title(std::move(title)), Items(MergeCounts(ToItemCounts(items))) {}
    OnRequestShow(LthEntry title, int key, const BigWrapper& count) : Title(std::move(title)), Items{{key, count}} {}
    // Each key counts once.
    OnRequestShow(LthEntry title, const std::vector<int>& keys) : Title(std::move(title)) {
        for (int key : keys) EnumerableUtils::PlusOrAdd(Items, key, 1);
    }
};

// The same, and the popup closes by itself.
struct OnRequestShowWithTimer {
    LthEntry Title;
    float Duration = 0;  // seconds
    ItemCounts Items;

    // The items are given in any form that OnRequestShow takes.
    template <class... ItemArguments>
    OnRequestShowWithTimer(const LthEntry& title, float duration, const ItemArguments&... items)
        : Title(title), Duration(duration), Items(OnRequestShow(title, items...).Items) {}
};

// Shows one step of a repeated action, with a button that cancels the rest.
struct OnRequestCancelableShow {
    LthEntry Title;
    ItemCounts Items;
    bool AlwaysOpen = false;  // refresh an open popup in place
};

// Shows several groups in one grid, without summing across them.
struct OnRequestSplitShow {
    LthEntry Title;
    std::vector<ItemCounts> Items;
};

struct OnClosed {};
struct OnCanceled {};

}  // namespace lf::reward_events
