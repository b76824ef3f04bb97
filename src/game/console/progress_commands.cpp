/*
 * Adds the commands that move the player's stage, clear dungeon keys and refresh missions. The
 * stage commands check for their system and for a valid stage first, and do nothing when either is
 * lacking.
 */
#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "content/missions/mission_system.h"
#include "contracts/stage_types.h"
#include "game/console/console_commands.h"

namespace lf {
namespace {

// The chapter is 16 bits wide so that the key cannot overflow.
bool IsStage(std::int16_t chapter, int stage) { return chapter >= 1 && stage >= 1 && stage <= StagesPerChapter; }

void StageSetNow(std::int16_t chapter, int stage) {
    auto* stages = StageSystem::TryGetInstance();
    // The pointer is empty when no stage system exists. The range check has to precede
    // MakeStageKey.
    if (!stages || !IsStage(chapter, stage)) return;
    const int key = MakeStageKey(chapter, stage);
    // Restarts in the mode that is already on, so the command does not switch repeat mode.
    stages->IsRepeatMode.Value() ? stages->StopAndStartRepeatAt(key) : stages->StopAndStartAt(key);
}

// Changes only the recorded best stage; the one being played goes on.
void StageSetBest(std::int16_t chapter, int stage) {
    auto* rewards = StageRewardSystem::TryGetInstance();
    if (rewards && IsStage(chapter, stage)) rewards->SetBestStage(MakeStageKey(chapter, stage));
}

// A free function, because Add takes a plain function pointer and not a member of an instance.
void RemoveAllClearedDungeonKey() { DungeonRewardSystem::Instance().RemoveAllClearedDungeonKey(); }

}  // namespace

void AddProgressCommands(ConsoleCommands& commands) {
    commands.Add("stage_set_now", "지금 스테이지를 설정합니다. 사용법: stage set now [chapter] [stage]", StageSetNow);
    commands.Add("stage_set_best",
                 "베스트 스테이지(클리어한 가장 높은 스테이지)를 설정합니다. 사용법: stage set best [chapter] [stage]",
                 StageSetBest);
    commands.Add("dungeon_cleared_key_remove_all", "모든 클리어된 던전 키를 제거합니다.", RemoveAllClearedDungeonKey);
    commands.Add("mission_refresh", "강제로 미션을 갱신합니다.", MissionSystem::MissionRefreshConsole);
}

}  // namespace lf
