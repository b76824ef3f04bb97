/*
 * Adds one command that gives the player items and one that reports progress. Grant needs a
 * started game and throws without it, while State works at any time and writes null for what it
 * cannot read.
 */
#include <ostream>

#include <nlohmann/json.hpp>

#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/stat_system.h"
#include "playtest/script.h"

namespace lf::playtest {
namespace {

// Turns a command given too early into a readable error.
InventorySystem& Inventory() {
    if (!InventorySystem::HasInstance()) throw std::runtime_error("The game has not started yet");
    return InventorySystem::Instance();
}

void Grant(Driver&, Words& words, std::ostream&) {
    const std::string item = words.Next();
    // A key too large for 32 bits ends up empty and is reported like an unknown item.
    const auto key = BigWrapper(ParseNumber(item)).TryToI32();
    if (!key || !Inventory().IsContains(*key)) throw std::runtime_error("There is no item " + item);
    const auto count = BigWrapper::TryParse(words.Next());
    if (!count || *count <= 0) throw std::runtime_error("The count must be a number above 0");
    // Goes through the inventory's own request event, not by changing an item directly.
    TriggerEvent(InventorySystem::OnRequestAddItem{*key, *count, "cheat"});
}

// Outside a gameplay scene, what only its systems know is null.
void State(Driver&, Words&, std::ostream& out) {
    using Json = nlohmann::ordered_json;
    // A key that was not saved gives null, which stays distinct from a saved 0.
    const auto saved = [](const char* key) {
        const auto value = SaveManager::Get<int>(key);
        return value ? Json(*value) : Json();
    };
    const auto held = [](int key) {
        // The instance is checked first because Inventory() would throw. Quantities are written as
        // text, since a JSON reader may round big numbers.
        return InventorySystem::HasInstance() ? Json(Inventory().GetItem(key).Quantity().Value().ToString()) : Json();
    };
    const StatSystem* stats = StatSystem::TryGetInstance();
    // Takes a pointer to a member function, so the null check on stats stands in one place for the
    // stats read through it.
    const auto stat = [stats](auto value) { return stats ? Json((stats->*value)().Value().ToString()) : Json(); };

    // Each entry is a pair that begins with a string, which makes the list a JSON object. The
    // ordered type keeps the keys in this order.
    out << Json{
        {"scene", Scenes::ActiveName()},
        {"stage", saved(save_keys::CurrentStage)},
        {"best_stage", saved(save_keys::BestStage)},
        {"level", stats ? Json(stats->Level().Value().ToI32()) : Json()},
        {"exp", held(item_keys::Exp)},
        {"stat_points", stat(&StatSystem::StatPoint)},
        {"gold", held(item_keys::Gold)},
        {"diamonds", held(item_keys::Diamond)},
        {"attack", stat(&StatSystem::FinalDamage)},
        {"health", stat(&StatSystem::HP)},
        {"defense", stat(&StatSystem::DEF)},
    } << '\n';
}

}  // namespace

void AddGrowthCommands(CommandTable& table) {
    table["grant"] = {"ITEM COUNT", "gives the player items, by their key", Grant};
    table["state"] = {"", "prints the player's progress as one line of JSON", State};
}

}  // namespace lf::playtest
