#pragma once

namespace lf::connection_events {

// The device has gone offline and the game is paused.
struct OnBadConnectionStarted {};
struct OnBadConnectionEnded {};

}  // namespace lf::connection_events
