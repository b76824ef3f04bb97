#pragma once

namespace lf::game_events {

// Raised by the battle a second after the hero has died.
struct OnCharacterDeath {};

}  // namespace lf::game_events
