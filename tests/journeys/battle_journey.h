/*
 * Gives the battle tests a common start and common tools. The fixture's constructor starts the
 * game, so a test body begins on the field; its helpers then strengthen the hero, clear waves,
 * restart with time passed, and read items or grants. The event log records beside them what the
 * game raises.
 */
#pragma once

#include <utility>
#include <vector>

#include "app/scenes/startup_state.h"
#include "battle/spawning/spawner_system.h"
#include "contracts/scene_names.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/stat_system.h"
#include "journeys/journey.h"
#include "playtest/title_steps.h"

namespace lf::playtest {

// Keeps every event of one type that is raised while it exists.
template <class Event>
class EventLog : public std::vector<Event> {
    // The listener writes through this, so a log has to stay in the place where it was built.
    Subscription _listener = EventBus::Listen<Event>([this](const Event& event) { this->push_back(event); });
};

// A journey that begins on the battle field, with the means to decide its fights.
class BattleJourney : public Journey {
protected:
    explicit BattleJourney(DriverOptions options = {}) : Journey(std::move(options)) { StartGame(*this); }

    void WaitForScene(const std::string& scene) {
        // The scene's name alone is not enough; the wait also asks that loading has completed.
        WaitUntil([&] { return Scenes::ActiveName() == scene && StartupState::IsLoadCompleted(); }, scene);
    }
    void ComeBackAfter(double seconds) {
        Restart(seconds);
        StartGame(*this);
    }

    static void Boost(EStats stat, const BigWrapper& value) {
        TriggerEvent(StatSystem::OnRequestAddStatModifier{stat, {"test", value}});
    }
    static void MakeHeroMighty() {
        for (const EStats stat : {EStats::ATK, EStats::HP}) Boost(stat, 1'000'000'000);
        for (const EStats stat : {EStats::Hit, EStats::Penetration}) Boost(stat, 100'000);
    }
    void KillAllMonsters() {
        auto& spawner = SpawnerSystem::Instance();
        for (const auto& [id, monster] : spawner.Monsters()) spawner.Despawn(id);
        // One frame runs after the despawns, before the caller looks at the field again.
        Step();
    }
    static BigWrapper Owned(int itemKey) { return InventorySystem::Instance().GetItem(itemKey).Quantity().Value(); }
    // Grants keep their order and equal items stay separate entries, so a caller that compares
    // totals has to merge them first.
    static ItemCounts GrantedBy(const std::string& source, const std::vector<inventory_events::OnRequestAddItem>& log) {
        ItemCounts items;
        for (const auto& grant : log) {
            if (grant.SourceID == source)
                items.insert(items.end(), grant.DrawingItems.begin(), grant.DrawingItems.end());
        }
        return items;
    }
};

}  // namespace lf::playtest
