/*
 * Answers a request for a rewarded advertisement in one of three ways: success at once when
 * advertisements are removed, failure when nothing can show the card, or else by handing the
 * callback on with the card's event.
 */
#include "online/ads/ads_system.h"

#include "engine/platform/preferences.h"

namespace lf {
namespace {

constexpr char RemoveAdsPreference[] = "RemoveAds";

void ShowRewardedVideo(const ads_events::OnRequestShowAd& request) {
    if (!AdsSystem::CanShowAds()) {
        request.OnAdsWatchedAction(true);
    } else if (EventBus::ListenerCount<ads_events::OnRequestShowAdCard>() == 0) {
        // With no listener for the card, nobody would call the action, and the requester would be
        // left waiting.
        request.OnAdsWatchedAction(false);
    } else {
        TriggerEvent(ads_events::OnRequestShowAdCard{request.OnAdsWatchedAction});
    }
}

}  // namespace

void AdsSystem::OnEnable() { WhileEnabled().Listen<OnRequestShowAd>(&ShowRewardedVideo); }

void AdsSystem::SetRemoveAds(bool areRemoved) { Preferences::SetInt(RemoveAdsPreference, areRemoved); }

bool AdsSystem::CanShowAds() { return Preferences::GetInt(RemoveAdsPreference) == 0; }

}  // namespace lf
