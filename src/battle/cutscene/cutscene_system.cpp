/*
 * Runs boss entrances as coroutines started by OnRequestCutsceneStart. The handler lets a request
 * through only if nothing is playing and the monster still exists; PlayEntrance then lifts the
 * boss and hands over to the staging method of its type, which raises HUD, effect and shake events
 * between timed waits. OnCutsceneStarted and OnCutsceneCompleted enclose every entrance, with
 * _isPlaying as the gate against a second one. The timelines have to be preloaded before the first
 * staged entrance.
 */
#include "battle/cutscene/cutscene_system.h"

#include "battle/monsters/monster_controller.h"
#include "battle/spawning/spawner_system.h"
#include "contracts/camera_events.h"
#include "contracts/hud_events.h"
#include "engine/camera/timeline_player.h"
#include "kit/level_manager.h"

namespace lf {
namespace {

using cutscene_events::OnRequestShowBossSpawnEffect;

constexpr char StageBossTimeline[] = "cutscenes/StageBossCutScene";
constexpr char DungeonBossTimeline[] = "cutscenes/DungeonBossCutScene";

constexpr float BossCutSceneUpper = 70;
constexpr float DungeonBossUpper = 2;
constexpr float ShortWarning = 2;
constexpr float LongWarning = 4;

// A boss at height 0 starts at 70 for BossCutScene and at 2 for Dungeon. With any other type the
// result is 0, whatever height was passed in.
float StartHeight(ECutsceneType type, float height) {
    if (type == ECutsceneType::BossCutScene) return height + BossCutSceneUpper;
    return type == ECutsceneType::Dungeon ? height + DungeonBossUpper : 0;
}

void MoveHeroAside() {
    if (Character* hero = LevelManager::FindPlayer()) SpawnerSystem::Instance().MoveToStartWhenBossWave(*hero);
}

}  // namespace

std::vector<ReservedPreloadDetail> CutsceneSystem::GetPreloadAssetNames() const {
    return {{StageBossTimeline}, {DungeonBossTimeline}};
}

void CutsceneSystem::OnPreloaded(const PreloadedAssets& preloadedAssets) {
    // The staging methods use both timelines without a null check, so this must have run before
    // either of them starts.
    _bossCutScene = preloadedAssets.at(StageBossTimeline).Instantiate<TimelinePlayer>(&Object());
    _dungeonCutScene = preloadedAssets.at(DungeonBossTimeline).Instantiate<TimelinePlayer>(&Object());
}

void CutsceneSystem::OnEnable() {
    WhileEnabled().Listen<camera_events::OnBlendCompleted>([this] { ++_blendCompletedCount; });
    WhileEnabled().Listen<OnRequestCutsceneStart>([this](const OnRequestCutsceneStart& request) {
        // A request without a cutscene still gets its pair of events at once, so whoever waits for
        // the completion is not left waiting. It passes by the _isPlaying check.
        if (request.CutsceneType == ECutsceneType::None) {
            TriggerEvent(OnCutsceneStarted{});
            TriggerEvent(OnCutsceneCompleted{});
        } else if (!_isPlaying && SpawnerSystem::Instance().Monsters().contains(request.MobId)) {
            // A boss that has already gone gets no entrance.
            Life().Run(PlayEntrance(request));
        }
    });
}

Task<> CutsceneSystem::WaitForBlendCompleted() const {
    // The count is copied at the call, so an earlier blend does not end the wait: called at 3, it
    // ends once the count is no longer 3.
    return WaitUntil([this, count = _blendCompletedCount] { return _blendCompletedCount != count; });
}

// The request is taken by value because the coroutine goes on after the event that carried it. The
// lookup by MobId relies on the handler's contains check.
Task<> CutsceneSystem::PlayEntrance(OnRequestCutsceneStart request) {
    const ECutsceneType type = request.CutsceneType;
    SceneObject& boss = SpawnerSystem::Instance().Monsters().at(request.MobId)->Object();
    // Read before the boss is lifted, so the timelines play at the place where it was spawned.
    const Vec3 spot = boss.Position();
    // Set before OnCutsceneStarted goes out, so a request made in answer to that event is dropped.
    _isPlaying = true;
    boss.SetPosition({spot.x, StartHeight(type, spot.y), spot.z});
    TriggerEvent(OnCutsceneStarted{type});

    if (type == ECutsceneType::Dungeon) {
        co_await StageDungeonBoss(spot);
    } else if (type == ECutsceneType::BossCutScene) {
        co_await StageFallingBoss(spot);
    } else {
        // The remaining types have no timeline and no waits, so they complete right after these
        // two notices.
        TriggerEvent(hud_events::OnRequestShowBossWarning{ShortWarning});
        TriggerEvent(hud_events::OnRequestShowBossHealthBar{});
    }

    // Cleared before the completion event, so its listeners see IsPlaying as false and can request
    // the next entrance.
    _isPlaying = false;
    TriggerEvent(OnCutsceneCompleted{type});
}

// Lasts about 7 seconds: 5 for the timeline and the explosion, then 2 after the health bar is
// requested.
Task<> CutsceneSystem::StageDungeonBoss(Vec3 spot) {
    TriggerEvent(hud_events::OnRequestShowBossWarning{LongWarning});
    MoveHeroAside();
    _dungeonCutScene->Play(spot);
    TriggerEvent(OnRequestShowBossSpawnEffect{EBossSpanwEffectType::Explosion});
    co_await Delay(5);

    TriggerEvent(cutscene_events::OnRequestMonsterBigger{});
    TriggerEvent(hud_events::OnRequestShowBossHealthBar{});
    co_await Delay(2);
}

// Lasts about 4.8 seconds in all. The landing effect, the crash notice and the shake come
// together, 2.6 seconds after the warning.
Task<> CutsceneSystem::StageFallingBoss(Vec3 spot) {
    TriggerEvent(hud_events::OnRequestShowBossWarning{LongWarning});
    co_await Delay(1.2);

    MoveHeroAside();
    _bossCutScene->Play(spot);
    TriggerEvent(OnRequestShowBossSpawnEffect{EBossSpanwEffectType::Portal});
    co_await Delay(1.4);

    TriggerEvent(OnRequestShowBossSpawnEffect{EBossSpanwEffectType::Land});
    TriggerEvent(hud_events::OnRequestShowBossCrash{0.5f});
    TriggerEvent(_shake);
    co_await Delay(1);

    TriggerEvent(hud_events::OnRequestShowBossHealthBar{});
    co_await Delay(1.2);
}

}  // namespace lf
