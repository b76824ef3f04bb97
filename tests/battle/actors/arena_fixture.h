/*
 * Sets up a small battle for other tests to run in. The constructor replaces the monster table
 * with two rows, then builds the stats, the level and the hero, and steps the engine once, so a
 * test body starts with a finished scene. Tests add monsters through Spawn, which hands them to
 * Place, and change the hero's stats through AddStat.
 */
#pragma once

#include "battle/hero/character_teleporters.h"
#include "battle/monsters/monster_controller.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_template.h"
#include "game/components.h"
#include "growth/stats/stat_system.h"
#include "kit/brains/ai_brain.h"
#include "kit/level_manager.h"
#include "support/save_fixture.h"

namespace lf {

// The real hero with a new player's stats, alone at the origin, and monsters placed by hand. No stage runs.
class ArenaFixture : public SaveFixture {
protected:
    static constexpr int Harmless = 1;
    static constexpr int Brute = 2;

    ArenaFixture() {
        RegisterComponents(ComponentRegistry::Get());
        const MonsterDataField harmless{.Key = Harmless,
                                        .HP = 1'000'000,
                                        .ExponentValue_HP = 10000,
                                        .ATKSpeed = 1000,
                                        .ATKCooltime = 1500,
                                        .MoveSpeed = 3500};
        // Starts as a copy, so both rows share health and speeds and differ in key, attack, hit
        // and penetration.
        MonsterDataField brute = harmless;
        brute.Key = Brute;
        brute.ATK = 40;
        brute.Hit = brute.Penetration = 1'000'000'000;
        DatabaseManager::Instance().Substitute<MonsterDataTable>({{Harmless, harmless}, {Brute, brute}});
        CreateSystem<StatSystem>();
        SendLoadingEvents();

        SceneObject& level = SceneObject::Create("Level");
        SceneObject::Create("InitialSpawnPoint", &level);
        // Hero() reads the player from this component, so it must not be called earlier.
        level.AddComponent<LevelManager>(Props{{"player", "hero"}});
        // No spawner here for it to ask.
        Hero().FindAbility<CharacterPlayerTeleporter>()->SetEnabled(false);
        TriggerEvent(StatSystem::OnUpdateStat{});
        engine->Step();
    }

    // A test that provokes logged errors must set expectedErrors before its body ends.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), expectedErrors); }

    static Character& Hero() { return LevelManager::Instance().Player(); }
    static Health& HeroHealth() { return *Hero().GetHealth(); }

    static MonsterController& Spawn(const Vec3& position, int key = Harmless,
                                    std::string_view model = "monsters/slime") {
        // Created inactive so that Init has given it a row before Show brings it into play.
        auto& monster = Templates::Get(model).InstantiateInactive().RequireComponent<MonsterController>();
        Place(monster, position, Row<MonsterDataTable>(key), model.contains("boss"));
        return monster;
    }

    // Also puts a hidden monster back into use, the way a pool would.
    static void Place(MonsterController& monster, const Vec3& position, const MonsterDataField& row, bool isBoss) {
        monster.Object().SetPosition(position);
        monster.Init(1, row.Key, row, isBoss);
        monster.Object().Show();
    }

    static void AddStat(EStats stat, const BigWrapper& value) {
        // The modifier and the recalculation are separate events, so the second must follow for
        // the new value to count.
        TriggerEvent(StatSystem::OnRequestAddStatModifier{stat, StatModifier{"Test", value}});
        TriggerEvent(StatSystem::OnUpdateStat{});
    }

    int expectedErrors = 0;
};

}  // namespace lf
