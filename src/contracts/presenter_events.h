#pragma once

// The phases in which a scene's screens are bound. Whatever needs the screens waits for the last one.
namespace lf::presenter_events {

struct OnBeforePresenterInitialized {};
struct OnPresenterInitialized {};
struct OnAfterPresenterInitialized {};

}  // namespace lf::presenter_events
