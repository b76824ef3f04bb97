#pragma once

#include <string>

#include "engine/engine.h"

namespace lf {

struct GameOptions {
    EngineOptions Engine;
    // Empty: the built-in backend.
    std::string ServerUrl;
    std::string FirstScene = "CI";
    // Only the developer build has one.
    bool ShowsConsole = false;
};

// The whole game, put together and on its way to the first scene. The window and the test driver each own one.
class Game {
public:
    explicit Game(const GameOptions& options);

    void Step(float deltaTime) { _engine.Step(deltaTime); }

private:
    Engine _engine;
};

}  // namespace lf
