#pragma once

namespace lf::save_events {

// The save is in the store: systems bind their keys. Raised at every scene start, unless the load failed.
struct OnLoaded {};
// Every system has bound its keys: systems apply what was loaded.
struct OnLoadCompleted {};

struct OnBeforeSaved {};
struct OnSaveCompleted {};
struct OnDeleted {};

}  // namespace lf::save_events
