/*
 * Gains one of each of two items, saves, and prints the count before and after, so that whoever
 * reads the output knows what a later load may hold. Both counts move together in each round, so a
 * load that finds them unequal has picked up only part of a save.
 */
#include "playtest/kill/keep_saving.h"

#include <csignal>
#include <cstdio>

#include <fmt/format.h>

#include "contracts/item_keys.h"
#include "data/save/save_manager.h"
#include "growth/inventory/inventory_system.h"
#include "playtest/title_steps.h"

namespace lf::playtest {
namespace {

// No fight drops these, and each has a save key of its own.
constexpr int CountedItem = item_keys::Mileage;
constexpr int TwinItem = item_keys::FreeCoin;

int Held(int itemKey) { return InventorySystem::Instance().GetItem(itemKey).Quantity().Value().TryToI32().value(); }

// Flushed at once, because a line still in the buffer would be lost when the process is killed.
void Tell(std::string_view what) {
    fmt::print("{}{}\n", what, Held(CountedItem));
    std::fflush(stdout);
}

}  // namespace

void KeepSaving(DriverOptions options, bool asGuest) {
    options.Game.Engine.SimulatedStart.reset();
    Driver driver(std::move(options));
    // Once nobody reads the lines, the next one ends this process.
    std::signal(SIGPIPE, SIG_DFL);
    if (asGuest) SignInAsGuest(driver);
    StartGame(driver);
    if (Held(CountedItem) != Held(TwinItem)) {
        throw std::runtime_error(fmt::format("half a save was loaded: {} and {}", Held(CountedItem), Held(TwinItem)));
    }
    Tell(saving_lines::Loaded);

    while (true) {
        for (const int item : {CountedItem, TwinItem})
            TriggerEvent(inventory_events::OnRequestAddItem{item, 1, "kill"});
        // Announced before the save begins: a kill during it may leave the old count or the new
        // one.
        Tell(saving_lines::Saving);
        Task<bool> save = SaveManager::TrySave();
        driver.WaitUntil([&save] { return save.IsDone(); }, "the save");
        // A failed save prints nothing, so the reader goes on expecting only the older count.
        if (save.Result()) Tell(saving_lines::Saved);
        driver.Step();
    }
}

}  // namespace lf::playtest
