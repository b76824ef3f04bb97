/*
 * Follows the hero through stage changes, waves, a dash and the way into a dungeon, and checks
 * that drawing the screen leaves a fight's outcome unchanged. The stage tests switch stages
 * through the fixture, which waits for the change to be announced. What the hero says is gathered
 * in an event log, while his position, pictures and activity are read from the live object.
 */
#include "app/scenes/scene_loading_manager.h"
#include "battle/hero/character_player_dash.h"
#include "battle/stage/stage_system.h"
#include "battle/stage/wave_system.h"
#include "contracts/dungeon_events.h"
#include "contracts/hero_events.h"
#include "engine/core/random.h"
#include "engine/world/figure.h"
#include "growth/cosmetics/character_adorn_system.h"
#include "journeys/battle_journey.h"
#include "kit/level_manager.h"

namespace lf::playtest {
namespace {

class HeroInStage : public BattleJourney {
protected:
    // Looks the hero up anew at each call, so no reference is carried over a scene change. A hero
    // must exist, as the pointer is dereferenced unchecked.
    static Character& Hero() { return *LevelManager::FindPlayer(); }

    void SwitchTo(int stageKey) {
        // The log must exist before the switch, or a change announced during the call itself would
        // be missed and the wait would never see it.
        const EventLog<StageSystem::OnStageChanged> changes;
        StageSystem::Instance().StopAndStartAt(stageKey);
        WaitUntil([&] { return !changes.empty(); }, "the stage");
    }
};

TEST_F(HeroInStage, SaysOnceAWaveWhatHeLacksThoughHeIsHiddenAsTheFirstComes) {
    constexpr int FarStage = 1001;
    const EventLog<hero_events::OnRequestShowBubble> bubbles;
    SwitchTo(FarStage);
    EXPECT_FALSE(Hero().Object().IsActive());
    // One lack is cured before each wave is beaten. Two waves down puts the counter at 3, and the
    // third adds no bubble to the two.
    Boost(EStats::Penetration, 1'000'000'000);
    KillAllMonsters();
    Boost(EStats::Hit, 1'000'000'000);
    KillAllMonsters();

    // Readers get the wave number only to read it.
    static_assert(std::same_as<decltype(WaveSystem::Instance().WaveCounter()), const IReadOnlyCounterFromOne<int>&>);
    ASSERT_EQ(WaveSystem::Instance().WaveCounter().Current(), 3);
    ASSERT_EQ(bubbles.size(), 2);
    EXPECT_EQ(bubbles[0].Text.Key(), 1100000);
    EXPECT_EQ(bubbles[1].Text.Key(), 1100001);
}

TEST_F(HeroInStage, DashesAtAFarWaveHalfAPauseAfterTheStageBeginsAndStopsShortOfThePoint) {
    SwitchTo(101);
    // Read as soon as the change is announced, so the 1.6 seconds below include the time in which
    // the hero is still hidden.
    const double began = Time::Now();
    WaitUntil([] { return Hero().Object().IsActive(); }, "the hero");
    // Set well back along z, the hero has a distance to the wave that is worth a dash.
    Hero().Object().SetPosition({0, 0, -35});

    const auto& dash = *Hero().FindAbility<CharacterPlayerDash>();
    WaitUntil([&] { return dash.IsDashing(); }, "a dash");
    EXPECT_NEAR(Time::Now() - began, 1.6, 0.15);
    WaitUntil([&] { return !dash.IsDashing(); }, "its end");
    const Vec3 point = WaveSystem::Instance().SpawnInspector().GetPlayerDashPoint(ESpawnPointType::Front).Position();
    // The dash ends about 2 units before the point, not on it.
    EXPECT_NEAR(glm::distance(Hero().Object().Position(), point), 2, 0.25);
}

TEST_F(HeroInStage, TakesTheLookHeWasGivenAlongIntoADungeon) {
    // Collects the pictures of the hero's figures in child order: the body first, then the wing.
    const auto look = [] {
        std::vector<std::string> pictures;
        for (const auto* figure : Hero().Object().GetComponentsInChildren<Figure>())
            pictures.push_back(figure->Picture());
        return pictures;
    };
    EXPECT_THAT(look(), testing::ElementsAre("figures/hero_knight", "figures/wing_feather"));
    TriggerEvent(CharacterAdornSystem::OnRequestChangeAvatar{"Eri"});
    TriggerEvent(CharacterAdornSystem::OnRequestChangeWing{"bat"});
    Wait(0.2);
    TriggerEvent(dungeon_events::OnRequestStartDungeon{100001, false});
    // Over the loading screen only the names are kept.
    WaitUntil([] { return Scenes::ActiveName() == SceneLoadingManager::LoadingScreenSceneName; }, "the loading screen");
    const auto& adorns = CharacterAdornSystem::Instance();
    EXPECT_EQ(adorns.GetName(EAdornType::Wing), std::nullopt);
    EXPECT_EQ(adorns.GetName(EAdornType::Avatar), std::nullopt);
    WaitForScene("Dungeon_Enchant");
    Wait(0.1);
    EXPECT_EQ(adorns.GetName(EAdornType::Wing), "wings/bat");
    EXPECT_THAT(look(), testing::ElementsAre("figures/hero_ranger@ember", "figures/wing_bat"));
}

TEST(BattleDrawing, ChangesNothingInTheFight) {
    // Plays twelve seconds in a game of its own and returns the next random number with the hero's
    // position. Had drawing used up a single random number, the next one would differ even if the
    // hero stood in the same place.
    const auto fight = [](bool isDrawn) {
        const TemporaryFolder shots;
        Driver driver;
        StartGame(driver);
        for (int second = 0; second < 12; ++second) {
            driver.Wait(1);
            if (isDrawn) driver.Shot(shots.Path() / "fight.png");
        }
        return std::pair(Random::Source().Next(), LevelManager::FindPlayer()->Object().Position());
    };
    EXPECT_EQ(fight(true), fight(false));
}

}  // namespace
}  // namespace lf::playtest
