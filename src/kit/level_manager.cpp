#include "kit/level_manager.h"

#include "engine/scene/object_template.h"

namespace lf {

LevelManager::LevelManager(const Props& props)
    : _playerTemplate(props.at("player")), _initialSpawnPoint(Object().Require("InitialSpawnPoint")) {}

Character* LevelManager::FindPlayer() { return HasInstance() ? Instance()._player.Get() : nullptr; }

void LevelManager::Awake() {
    SceneObject& player = Templates::Get(_playerTemplate).InstantiateInactive();
    // This scene may be waking behind the loading screen, which is then still the active one.
    Scenes::MoveToScene(player, Object().SceneName());
    player.SetPosition(_initialSpawnPoint.Position());
    _player = player.RequireComponent<Character>();
    player.Show();
}

}  // namespace lf
