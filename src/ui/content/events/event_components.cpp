/*
 * Registers the event hub, its bingo, roulette and hot time pages, and the widgets that bingo and
 * roulette are built from.
 */
#include "ui/content/events/event_components.h"

#include "ui/content/events/bingo_popup.h"
#include "ui/content/events/event_popup.h"
#include "ui/content/events/hot_time_popup.h"
#include "ui/content/events/roulette_popup.h"

namespace lf {

void RegisterEventScreens(ComponentRegistry& registry) {
    registry.Add<PlayButtons, BingoCellWidget, BingoRewardWidget>();
    RegisterScreens<EventPopupPresenter, BingoPopupPresenter, RoulettePopupPresenter, HotTimePopupPresenter>(registry);
}

}  // namespace lf
