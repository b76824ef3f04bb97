#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// How a stage or dungeon run ended.
enum class EStageEndType { None = 0, TimeOver = 1, Clear = 2, PlayerDead = 3, ForceQuit = 4 };
BOOST_DESCRIBE_ENUM(EStageEndType, None, TimeOver, Clear, PlayerDead, ForceQuit)

// A stage key is chapter x 100 + stage number.
inline constexpr int StageKeysPerChapter = 100;
inline constexpr int StagesPerChapter = 50;

constexpr int MakeStageKey(int chapter, int stageNo) { return chapter * StageKeysPerChapter + stageNo; }
constexpr int ChapterOf(int stageKey) { return stageKey / StageKeysPerChapter; }
constexpr int StageNoOf(int stageKey) { return stageKey % StageKeysPerChapter; }

}  // namespace lf
