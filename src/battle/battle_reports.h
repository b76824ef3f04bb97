#pragma once

#include "engine/core/task.h"

namespace lf {
struct DungeonDataField;
struct StageDataField;
}  // namespace lf

// What the battle tells the outside services about the player's progress.
namespace lf::battle_reports {

void StageStarted(const StageDataField& stage);
// A new best stage: analytics, attribution and, at one milestone, the store's review prompt.
void BestStageChanged(int bestStage);
// Whether the player's best stages go to the leaderboard: not a guest's.
bool SubmitsBestStage();
// To the leaderboard. A failure is dropped: the next best stage is submitted anyway.
Task<> SubmitBestStage(int bestStage);

void DungeonStarted(const DungeonDataField& dungeon);
void DungeonEnded(const DungeonDataField& dungeon, bool isCleared);

}  // namespace lf::battle_reports
