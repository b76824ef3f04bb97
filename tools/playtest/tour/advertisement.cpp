/*
 * Raises a buff request directly, pictures the advertisement card and waits until it is gone.
 */
#include "growth/buffs/buff_system.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourAdvertisement(Tour& tour) {
    tour.Run("start");
    TriggerEvent(BuffSystem::OnRequestActiveBuff{1});
    tour.Visit("AdCardView", {}, 2);
    tour.WaitUntilGone("AdCardView");
}

}  // namespace lf::playtest
