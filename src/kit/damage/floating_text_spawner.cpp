/*
 * Turns the floating text events of a battle into numbers on three pools, one for plain hits on
 * monsters, one for blocked hits and one for the hero. OnEnable ties each event to its spawn
 * method, which settles place, colour and size and hands the text to its pool. Colours and offsets
 * are read from the props once, at construction. The test methods feed made-up numbers through the
 * same path as plain hits.
 */
#include "kit/damage/floating_text_spawner.h"

#include "engine/core/random.h"
#include "engine/core/waits.h"

namespace lf {
namespace {

// A factor on top of the event's own intensity: an intensity of 2 on a SuperCri gives 2 * 1.35 =
// 2.7.
float ScaleOf(EDamageType type) {
    switch (type) {
        case EDamageType::Skill:
            return 1.1f;
        case EDamageType::Cri:
            return 1.25f;
        case EDamageType::SuperCri:
            return 1.35f;
        case EDamageType::Superx2Cri:
            return 1.45f;
        default:
            return 1;
    }
}

}  // namespace

// _shield is looked up through _blockNumbers, so it must stay declared after it. The children and
// the image updater are required, while each prop has a fallback.
FloatingTextSpawner::FloatingTextSpawner(const Props& props)
    : _numbers(Object().Require<FloatingNumbers>("Numbers")),
      _blockNumbers(Object().Require<FloatingNumbers>("BlockNumbers")),
      _shield(_blockNumbers.Object().RequireComponent<FloatingTextImageUpdater>()),
      _playerNumbers(Object().Require<FloatingNumbers>("PlayerNumbers")),
      _spawnOffsetMin(props.value("spawnOffsetMin", Vec3(0))),
      _spawnOffsetMax(props.value("spawnOffsetMax", Vec3(0))),
      _spawnPlayerDamageOffset(props.value("spawnPlayerDamageOffset", Vec3(0))),
      _normalDamageColor(props.value("normalDamageColor", Rgb())),
      _skillDamageColor(props.value("skillDamageColor", Rgb())),
      _criDamageColor(props.value("criDamageColor", Rgb())),
      _superCriDamageColor(props.value("superCriDamageColor", Rgb())),
      _superCrix2DamageColor(props.value("superCrix2DamageColor", Rgb())),
      _missDamageColor(props.value("missDamageColor", Rgb())),
      _blockDamageColor(props.value("blockDamageColor", Rgb())),
      _playerDamageColor(props.value("playerDamageColor", Rgb())),
      _debugRandomValue(props.value("debugRandomValue", Vec2(1, 500))),
      _debugInterval(props.value("debugInterval", Vec2(0, 0.25f))) {}

// The subscriptions are tied to the enabled state, so they are made anew each time the spawner is
// enabled.
void FloatingTextSpawner::OnEnable() {
    WhileEnabled().Listen<FloatingTextSpawnEvent>([this](const FloatingText& text) { Spawn(text); });
    WhileEnabled().Listen<BlockFloatingTextSpawnEvent>(
        [this](const FloatingText& text) { SpawnBlockFloatingText(text); });
    WhileEnabled().Listen<PlayerFloatingTextSpawnEvent>(
        [this](const FloatingText& text) { SpawnPlayerFloatingText(text); });
}

void FloatingTextSpawner::Spawn(const FloatingText& text) {
    _numbers.Spawn({text.Value, ScatterAbout(text.SpawnPosition), GetColorByDamageType(text.DamageType),
                    text.Intensity * ScaleOf(text.DamageType)});
}

void FloatingTextSpawner::SpawnBlockFloatingText(const FloatingText& text) {
    _blockNumbers.Spawn({text.Value, ScatterAbout(text.SpawnPosition), GetBlockColorByDamageType(), text.Intensity,
                         _shield.UpdateImagePosition(text.Value)});
}

// The hero's texts get a fixed offset instead of a random one, so they appear at the same spot
// relative to him.
void FloatingTextSpawner::SpawnPlayerFloatingText(const FloatingText& text) {
    _playerNumbers.Spawn(
        {text.Value, text.SpawnPosition + _spawnPlayerDamageOffset, GetPlayerColorByDamageType(), text.Intensity});
}

Rgb FloatingTextSpawner::GetColorByDamageType(EDamageType type) const {
    switch (type) {
        case EDamageType::Skill:
            return _skillDamageColor;
        case EDamageType::Cri:
            return _criDamageColor;
        case EDamageType::SuperCri:
            return _superCriDamageColor;
        case EDamageType::Superx2Cri:
            return _superCrix2DamageColor;
        case EDamageType::Miss:
            return _missDamageColor;
        // None ends up here, which is also what a text has when its sender names no type.
        default:
            return _normalDamageColor;
    }
}

// Each axis gets its own roll, so the texts fill the whole box between the two offsets and not
// just its diagonal. With offsets -1 and 1 on an axis, a roll of 0.25 lands at -0.5.
Vec3 FloatingTextSpawner::ScatterAbout(const Vec3& position) const {
    // Looks draw from the cosmetic source, apart from the Random calls that decide hits.
    RandomSource& random = Random::Cosmetic();
    return position + glm::mix(_spawnOffsetMin, _spawnOffsetMax, Vec3{random.Value(), random.Value(), random.Value()});
}

void FloatingTextSpawner::TestSpawnOne() {
    const int least = static_cast<int>(_debugRandomValue.x);
    const int most = static_cast<int>(_debugRandomValue.y);
    // The upper end of Range is excluded, hence the 1: the default of 1 to 500 asks for Range(1,
    // 501).
    Spawn({Object().Position(), std::to_string(Random::Cosmetic().Range(least, most + 1))});
}

void FloatingTextSpawner::TestSpawnMany() {
    // The stored tasks double as the on/off state: a second call drops them, which ends the
    // streams, and starts nothing.
    if (!_testStreams.empty()) return _testStreams.clear();
    for (int stream = 0; stream < 2; ++stream) _testStreams.push_back(SpawnTestNumbers());
}

// Never finishes by itself; it runs for as long as its task is held in _testStreams.
Task<> FloatingTextSpawner::SpawnTestNumbers() {
    while (true) {
        TestSpawnOne();
        co_await Delay(Random::Cosmetic().Range(_debugInterval.x, _debugInterval.y));
    }
}

}  // namespace lf
