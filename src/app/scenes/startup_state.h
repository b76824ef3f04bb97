#pragma once

#include "engine/core/per_run.h"

namespace lf {

// What the GameManager tells the layers below it about the start-up of the current scene.
class StartupState {
public:
    // False from the moment any scene has loaded until the start-up of a gameplay scene has succeeded.
    static bool IsLoadCompleted() { return PerRun<StartupState>()._isLoadCompleted; }

private:
    friend class GameManager;
    bool _isLoadCompleted = false;
};

}  // namespace lf
