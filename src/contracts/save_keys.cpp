/*
 * Builds the save keys that depend on an enum value, one from its number and one from its text in
 * lower case.
 */
#include "contracts/save_keys.h"

#include <cctype>

#include "foundation/to_text.h"

namespace lf::save_keys {

std::string DrawingLevel(EDrawingItemTypes type) { return fmt::format("DrawingLevel_{}", static_cast<int>(type)); }

std::string UsedSweepCount(EDungeonType type) {
    std::string name = ToText(type);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return fmt::format("used_{}_sweep_count", name);
}

}  // namespace lf::save_keys
