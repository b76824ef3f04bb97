#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "engine/world/floating_numbers.h"
#include "kit/damage/floating_text_events.h"
#include "kit/damage/floating_text_image_updater.h"

namespace lf {

// Shows the floating texts of a battle scene on the pools of its children "Numbers", "BlockNumbers" and
// "PlayerNumbers". A text whose pool is exhausted is dropped.
class FloatingTextSpawner : public Component {
public:
    explicit FloatingTextSpawner(const Props& props);

    void Spawn(const FloatingText& text);
    void SpawnBlockFloatingText(const FloatingText& text);
    void SpawnPlayerFloatingText(const FloatingText& text);
    Rgb GetColorByDamageType(EDamageType type) const;
    Rgb GetBlockColorByDamageType() const { return _blockDamageColor; }
    Rgb GetPlayerColorByDamageType() const { return _playerDamageColor; }

    // For tuning the look: one made-up number at the spawner, or two streams of them until it is called again.
    void TestSpawnOne();
    void TestSpawnMany();

private:
    void OnEnable() override;
    Vec3 ScatterAbout(const Vec3& position) const;
    Task<> SpawnTestNumbers();

    FloatingNumbers& _numbers;
    FloatingNumbers& _blockNumbers;
    const FloatingTextImageUpdater& _shield;
    FloatingNumbers& _playerNumbers;
    Vec3 _spawnOffsetMin;
    Vec3 _spawnOffsetMax;
    Vec3 _spawnPlayerDamageOffset;
    Rgb _normalDamageColor;
    Rgb _skillDamageColor;
    Rgb _criDamageColor;
    Rgb _superCriDamageColor;
    Rgb _superCrix2DamageColor;
    Rgb _missDamageColor;
    Rgb _blockDamageColor;
    Rgb _playerDamageColor;
    Vec2 _debugRandomValue;  // the made-up numbers, both ends included
    Vec2 _debugInterval;     // seconds between two of them
    std::vector<Task<>> _testStreams;
};

}  // namespace lf
