#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// How a boss enters: a stage's with a banner only, a dungeon's with a camera ride. BossCutScene drops it from the sky.
enum class ECutsceneType { None = 0, EliteMonsterCutScene = 1, BossCutScene = 2, Dungeon = 3 };
BOOST_DESCRIBE_ENUM(ECutsceneType, None, EliteMonsterCutScene, BossCutScene, Dungeon)

enum class EBossSpanwEffectType { Land = 0, Portal = 1, Explosion = 2 };

namespace cutscene_events {

struct OnRequestCutsceneStart {
    ECutsceneType CutsceneType = ECutsceneType::None;
    int MobId = 0;  // the boss's spawn id
};

struct OnCutsceneStarted {
    ECutsceneType CutsceneType = ECutsceneType::None;
};

struct OnCutsceneCompleted {
    ECutsceneType CutsceneType = ECutsceneType::None;
};

struct OnRequestShowBossSpawnEffect {
    EBossSpanwEffectType EffectType = EBossSpanwEffectType::Land;
};

// The boss that a dungeon's entrance has kept hidden grows to its size and lands.
struct OnRequestMonsterBigger {};

}  // namespace cutscene_events
}  // namespace lf
