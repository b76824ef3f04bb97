#pragma once

#include "contracts/ads_events.h"
#include "engine/scene/singleton.h"

namespace lf {

// The game's one front to rewarded advertisements. There is no advertising network behind it: it has a screen play a
// card of our own. Every request is answered. It grants nothing; that is up to the requester.
class AdsSystem : public PersistentSingleton<AdsSystem> {
public:
    using OnRequestShowAd = ads_events::OnRequestShowAd;
    using OnAdsWatched = ads_events::OnAdsWatched;
    using OnPurchaseAdRemovePackage = ads_events::OnPurchaseAdRemovePackage;

    // While it is set, every request succeeds at once. It holds across runs.
    static void SetRemoveAds(bool areRemoved);
    static bool CanShowAds();

private:
    void OnEnable() override;
};

}  // namespace lf
