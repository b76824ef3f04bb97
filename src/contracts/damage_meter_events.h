/*
 * Carries an on or off state for the damage meter, off unless the sender sets it.
 */
#pragma once

namespace lf::damage_meter_events {

struct OnSetDamageMeterState {
    bool State = false;
};

}  // namespace lf::damage_meter_events
