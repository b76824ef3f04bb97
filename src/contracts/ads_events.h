#pragma once

#include <functional>

namespace lf::ads_events {

// The text key of the notice for an advertisement that was closed early.
inline constexpr int NotWatchedText = 1100050;

// Asks for a rewarded advertisement. The action hears whether it was watched to its end: at once for a player who
// has bought advertisements away, otherwise later, so it must not capture anything that may be gone by then.
struct OnRequestShowAd {
    std::function<void(bool)> OnAdsWatchedAction;
};

// From the advertisement service to the screen that plays its card. OnClosed must be called exactly once.
struct OnRequestShowAdCard {
    std::function<void(bool wasWatched)> OnClosed;
};

// Raised by a requester that was told true, as it grants its reward.
struct OnAdsWatched {};

// The player owns the advertisement-removal package. Raised at every load and after the purchase.
struct OnPurchaseAdRemovePackage {};

}  // namespace lf::ads_events
