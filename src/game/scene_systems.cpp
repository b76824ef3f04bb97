/*
 * Decides which gameplay systems a scene gets, and in what order they are created. MakeSystemsFor
 * turns a scene name into one of two assemblies, and both run the same ReserveAll, differing only
 * in its flag. A stage gets the stage and wave systems, a dungeon gets the dungeon system, and the
 * rest is common to both.
 */
#include "game/scene_systems.h"

#include <stdexcept>

#include <fmt/format.h>

#include "battle/camera/camera_system.h"
#include "battle/cutscene/cutscene_system.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/dungeon/dungeon_system.h"
#include "battle/spawning/spawner_system.h"
#include "battle/stage/offline_reward_system.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "battle/stage/wave_system.h"
#include "battle/terrain/terrain_system.h"
#include "content/attendance/attendance_system.h"
#include "content/chat/chat_system.h"
#include "content/events/bingo_event_system.h"
#include "content/events/roulette_system.h"
#include "content/guide_quests/guide_quest_system.h"
#include "content/mail/mail_system.h"
#include "content/milestones/ranking_stage_reward_system.h"
#include "content/missions/mission_system.h"
#include "content/passes/pass_system.h"
#include "content/quests/main_quest_system.h"
#include "content/quests/repeat_quest_system.h"
#include "content/shop/shop_system.h"
#include "content/tutorial/tutorial_system.h"
#include "contracts/scene_names.h"
#include "growth/buffs/buff_system.h"
#include "growth/cosmetics/character_adorn_system.h"
#include "growth/drawing/drawing_system.h"
#include "growth/inventory/inventory_system.h"
#include "growth/inventory/item_level_buff_system.h"
#include "growth/inventory/random_box_system.h"
#include "growth/locks/contents_locker_system.h"
#include "growth/pets/pet_system.h"
#include "growth/profile/game_setting_system.h"
#include "growth/profile/player_info_system.h"
#include "growth/sanctuary/altar_system.h"
#include "growth/sanctuary/artifact_system.h"
#include "growth/sanctuary/essence_system.h"
#include "growth/sanctuary/slate_system.h"
#include "growth/skills/skill_level_buff_system.h"
#include "growth/skills/skill_system.h"
#include "growth/stats/advancement_system.h"
#include "growth/stats/growth_stat_system.h"
#include "growth/stats/levelup_stat_system.h"
#include "growth/stats/stat_system.h"
#include "online/ads/ads_system.h"
#include "ui/framework/red_dots/red_dot_system.h"

namespace lf {
namespace {

// The one list behind both kinds of scene: a system added here without a test of isStage joins
// stages and dungeons alike.
class GameplaySystemsAssemble : public SystemsAssemble {
protected:
    // The order is behaviour: listeners run newest first, so the last system here is the first to bind its save.
    void ReserveAll(bool isStage) {
        // In a first assembly its listeners are the oldest, so for an event that several systems
        // share they run last.
        Create<TutorialSystem>();

        Create<RouletteSystem>();

        Create<BingoEventSystem>();

        CreatePersistent<MainQuestSystem>();

        CreatePersistent<AttendanceSystem>();

        CreatePersistent<MailSystem>();

        CreatePersistent<PassSystem>();

        CreatePersistent<RankingStageRewardSystem>();

        CreatePersistent<MissionSystem>();

        CreatePersistent<GuideQuestSystem>();

        CreatePersistent<RepeatQuestSystem>();

        Create<CameraSystem>();

        Create<CutsceneSystem>();

        // StageSystem and WaveSystem go together and are absent from dungeons, so a system created
        // in both kinds of scene cannot count on either.
        if (isStage) Create<StageSystem>();

        if (isStage) Create<WaveSystem>();

        // Has no isStage test, unlike the two above, so it also exists in a dungeon, where there
        // is no StageSystem.
        Create<StageRewardSystem>();

        Create<DrawingSystem>();

        Create<InventorySystem>();

        Create<RandomBoxSystem>();

        CreatePersistent<StatSystem>();

        CreatePersistent<GrowthStatSystem>();

        CreatePersistent<LevelupStatSystem>();

        CreatePersistent<AdvancementSystem>();

        // Has to outlive its scene: it keeps the names of the worn adorns while the loading screen
        // is up, and loads them again in the next scene.
        CreatePersistent<CharacterAdornSystem>();

        CreatePersistent<PlayerInfoSystem>();

        Create<PetSystem>();

        Create<ArtifactSystem>();

        Create<AltarSystem>();

        Create<SlateSystem>();

        Create<EssenceSystem>();

        Create<SkillSystem>();

        Create<SpawnerSystem>();

        // Need not outlive the scene: BuffSystem::Restore rebuilds the running buffs from the end
        // times in the save.
        Create<BuffSystem>();

        Create<ItemLevelBuffSystem>();

        Create<SkillLevelBuffSystem>();

        Create<TerrainSystem>();

        CreatePersistent<AdsSystem>();

        // Must stay below BuffSystem. Being newer, the shop hears of the loaded save first, and
        // BuffSystem::Restore counts on that when it applies the permanent buffs.
        Create<ShopSystem>();

        // The counterpart of the stage pair: a scene has either StageSystem and WaveSystem or this
        // one, never both.
        if (!isStage) Create<DungeonSystem>();

        Create<DungeonRewardSystem>();

        CreatePersistent<GameSettingSystem>();

        Create<RedDotSystem>();

        CreatePersistent<OfflineRewardSystem>();

        Create<ChatSystem>();

        Create<ContentsLockerSystem>();
    }
};

class StageSystemsAssemble : public GameplaySystemsAssemble {
    void Assemble() override { ReserveAll(true); }
};

class DungeonSystemsAssemble : public GameplaySystemsAssemble {
    void Assemble() override { ReserveAll(false); }
};

}  // namespace

// Only picks the set. No system exists until Assemble is called on the result.
std::unique_ptr<SystemsAssemble> MakeSystemsFor(std::string_view scene) {
    if (scene == scene_names::Stage) return std::make_unique<StageSystemsAssemble>();
    if (scene_names::IsDungeon(scene)) return std::make_unique<DungeonSystemsAssemble>();
    // A name that is neither a stage nor a dungeon is a programming mistake, so it throws instead
    // of returning null. The Korean message says that no system assembly is implemented for that
    // scene.
    throw std::logic_error(fmt::format("'{}'씬에 대한 시스템 조립이 구현되지 않았습니다.", scene));
}

}  // namespace lf
