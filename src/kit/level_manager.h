#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "kit/characters/character.h"

namespace lf {

// Brings the hero into a battle scene: as the scene wakes, it makes the template named by "player" at its child
// "InitialSpawnPoint".
class LevelManager : public Singleton<LevelManager> {
public:
    explicit LevelManager(const Props& props);

    // The hero, shown or hidden; null outside a battle scene.
    static Character* FindPlayer();
    Character& Player() const { return *_player; }
    SceneObject& InitialSpawnPoint() const { return _initialSpawnPoint; }

private:
    void Awake() override;

    std::string _playerTemplate;
    SceneObject& _initialSpawnPoint;
    Ref<Character> _player;
};

}  // namespace lf
