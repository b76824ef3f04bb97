#pragma once

#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "data/tables/database_manager.h"
#include "engine/core/log.h"
#include "growth/buffs/buff_system.h"
#include "growth/drawing/drawing_system.h"
#include "growth/inventory/inventory_system.h"
#include "growth/inventory/item_level_buff_system.h"
#include "growth/inventory/random_box_system.h"
#include "growth/locks/hero_progress.h"
#include "growth/pets/pet_system.h"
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
#include "support/save_fixture.h"

namespace lf {

// A new player with the growth systems, on the game's own tables. A logged error fails the test.
//
//     EditRow<ItemDataTable>(1, [](auto& row) { row.ATK = 100; });   // only before the first scene
//     StartScene();
//     Give(item_keys::Gold, 500);
//     ChangeScene();  or  RestartGame();
class GrowthFixture : public SaveFixture {
protected:
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    // For the systems under test in higher layers: Make<T>() each. They come after the growth systems.
    virtual void MakeMoreSystems() {}

    template <class T>
    void Make() {
        T& system = CreateSystem<T>();
        if constexpr (!std::derived_from<T, PersistentSingleton<T>>) _sceneSystems.emplace_back(system.Object());
    }

    // The edit holds across restarts.
    template <class T>
    void EditRow(int key, std::function<void(typename T::Field&)> edit) {
        _edits.emplace_back([key, edit] {
            auto rows = Table<T>().Fields;
            edit(rows.at(key));
            DatabaseManager::Instance().Substitute<T>(rows);
        })();
    }

    void StartScene() {
        SetPlayerProgress(std::make_shared<HeroProgress>());
        MakeAll<DrawingSystem, InventorySystem, RandomBoxSystem, StatSystem, GrowthStatSystem, LevelupStatSystem,
                AdvancementSystem, PetSystem, ArtifactSystem, AltarSystem, SlateSystem, EssenceSystem, SkillSystem,
                BuffSystem, ItemLevelBuffSystem, SkillLevelBuffSystem>();
        MakeMoreSystems();
        SendLoadingEvents();
    }

    void ChangeScene() {
        for (const auto& system : std::exchange(_sceneSystems, {})) system->Destroy();
        engine->Step();
        StartScene();
    }

    void RestartGame(TimeSpan away = {}) {
        EXPECT_EQ(Log::ErrorCount(), 0);
        _sceneSystems.clear();
        Restart(away);
        for (const auto& edit : _edits) edit();
        StartScene();
    }

    static InventorySystem& Inventory() { return InventorySystem::Instance(); }
    static BaseItem& Item(int key) { return Inventory().GetItem(key); }
    static BigWrapper Held(int key) { return Item(key).Quantity().Value(); }
    static void Give(int key, const BigWrapper& count) {
        TriggerEvent(InventorySystem::OnRequestAddItem{key, count, "test"});
    }
    // The sum of the stat's modifiers.
    static BigWrapper Bonus(EStats stat) { return StatSystem::Instance().GetStatValueWithOutBaseValue(stat); }

private:
    template <class... Systems>
    void MakeAll() {
        (Make<Systems>(), ...);
    }

    std::vector<Ref<SceneObject>> _sceneSystems;
    std::vector<std::function<void()>> _edits;
};

// Keeps the events of one type that are raised while it lives.
template <class Event>
class Heard : public std::vector<Event> {
public:
    Heard() = default;
    Heard(const Heard&) = delete;

private:
    Subscription _listener = EventBus::Listen<Event>([this](const Event& event) { this->push_back(event); });
};

}  // namespace lf
