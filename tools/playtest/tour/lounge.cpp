/*
 * Opens the lounge board from the menu, pictures it and waits until Back has closed it.
 */
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourLounge(Tour& tour) {
    tour.Run("start");
    tour.Tap("Button_Menu");
    tour.Visit("LoungeView");
    tour.Tap("LoungeButton");
    tour.Visit("LoungeBoard");
    tour.Back();
    tour.WaitUntilGone("LoungeBoard", Driver::Patience);
}

}  // namespace lf::playtest
