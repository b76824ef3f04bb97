#pragma once

#include "contracts/system_message.h"
#include "engine/core/event_bus.h"

namespace lf {

// The toast with which the sanctuary refuses what the player cannot pay for.
inline void ShowShortage() {
    constexpr int NotEnoughItemsMessage = 6;
    TriggerEvent(OnRequestShowMessage{NotEnoughItemsMessage});
}

}  // namespace lf
