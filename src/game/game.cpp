/*
 * Puts the game together in a fixed order, in which each step may rely on the ones before it.
 */
#include "game/game.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "game/components.h"
#include "game/console/console_tools.h"
#include "game/online_setup.h"
#include "growth/locks/hero_progress.h"

namespace lf {

Game::Game(const GameOptions& options) : _engine(options.Engine) {
    // First, so that Qt is running for all that follows.
    Canvas::Current();
    RegisterComponents(ComponentRegistry::Get());
    ConnectOnlineServices(options.ServerUrl);
    if constexpr (build::IsDev) {
        if (options.ShowsConsole) InstallConsole(ComponentRegistry::Get());
    }
    SetPlayerProgress(std::make_shared<HeroProgress>());
    // Last, because a scene's layouts need the registered components and its systems the online
    // services. An empty name loads no scene.
    if (!options.FirstScene.empty()) Scenes::Load(options.FirstScene);
}

}  // namespace lf
