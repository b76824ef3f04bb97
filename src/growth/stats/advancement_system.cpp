/*
 * Keeps the current tier bound to its save entry and turns that tier's row into four stat
 * modifiers. Loading binds the tier first and adds the modifiers once loading has completed, while
 * clearing a dungeon swaps the old tier's modifiers for the new ones.
 */
#include "growth/stats/advancement_system.h"

#include <array>

#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "growth/stats/stat_modifier.h"

namespace lf {
namespace {

// Both the save key and the id of the four modifiers.
constexpr const char* UniqueIdentifier = save_keys::CurrentAdvanceMent;

// Adding and removing both walk this list, so a bonus entered here is covered by both. The
// modifiers share one id and are told apart by their stat.
constexpr std::array Bonuses{
    std::pair{EStats::ATKAdd, &AdvancementDataField::ATKAdd},
    std::pair{EStats::HPAdd, &AdvancementDataField::HPAdd},
    std::pair{EStats::ATKSpeed, &AdvancementDataField::ATKSpeed},
    std::pair{EStats::FinalDamageAdd, &AdvancementDataField::Final_DamageAdd},
};

}  // namespace

void AdvancementSystem::OnEnable() {
    WhileEnabled().Listen(this, &AdvancementSystem::Complete);
    WhileEnabled().Listen<save_events::OnLoaded>([this] {
        // The earlier binding is released first, so that a second load does not leave two on the
        // same value.
        _binding.Dispose();
        _binding = SaveUtils::GetOrSetAndObserve(_currentAdvancement, UniqueIdentifier);
    });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] { ApplyStatModifier(); });
}

const AdvancementDataField* AdvancementSystem::GetAdvancementDataField(int advancementID) {
    return FindRow<AdvancementDataTable>(advancementID);
}

void AdvancementSystem::ApplyStatModifier() const {
    const auto* row = GetAdvancementDataField(_currentAdvancement.Value());
    // Tier 0, or a key without a row, adds nothing.
    if (!row) return;
    for (const auto& [stat, column] : Bonuses) RequestAddStatModifier(stat, {UniqueIdentifier, row->*column});
}

// The key only decides whether there is anything to remove; the removal itself goes by the shared
// id.
void AdvancementSystem::RemoveStatModifier(int key) {
    if (!GetAdvancementDataField(key)) return;
    for (const auto& [stat, column] : Bonuses) RequestRemoveStatModifier(stat, UniqueIdentifier);
}

void AdvancementSystem::Complete(const OnCompleteAdvancement& event) {
    if (!GetAdvancementDataField(event.AdvancementID)) return;
    // This reads the current tier, so it must run before the new one is set. On the first
    // advancement there is no old row and nothing is removed.
    RemoveStatModifier();
    _currentAdvancement.Set(event.AdvancementID);
    ApplyStatModifier();
}

}  // namespace lf
