/*
 * Turns enumerators into colours and text keys by their position in fixed tables. Grades and draw
 * counts index their tables from 1 and throw outside them. Stats are searched for in one ordered
 * list, and the position found is added to a first key, which differs between the bare name and
 * the name with a value.
 */
#include "ui/framework/display/display_utils.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "ui/framework/display/common_texts.h"

namespace lf {
namespace {

// The last two grades share a name key, so only the colour tells them apart.
struct GradeLook {
    std::uint32_t ColorCode;
    int NameKey;
};

// From Normal up. Theme.qml repeats the colours.
constexpr std::array<GradeLook, 8> GradeLooks{{
    {0xFFFFFF, 10067},
    {0x7AD241, 10068},
    {0x40BCD1, 10069},
    {0xEFBB41, 10070},
    {0xBF37DB, 10071},
    {0xDB3744, 10072},
    {0x00FDFF, 11101},
    {0xFFD736, 11101},
}};

// Hit is at position 4 of NamedStats, so its keys are 1004 and 11004. Inserting or reordering
// stats there shifts the keys of those that follow.
constexpr int FirstStatNameKey = 1000;
constexpr int FirstStatDisplayKey = 11000;

// In the order of their text keys.
constexpr auto NamedStats = [] {
    using enum EStats;
    // clang-format off
    return std::array{
        ATK, HP, DEF, Penetration, Hit, Miss, ATKSpeed, MoveSpeed, ATKAdd, ATKAddBoss, ATKSkill, ATKPet, SkillCoolTime,
        GetGoldPer, GetEXPPer, StageRewardBoxDropPer, StageSkillBoxDropPer, StageAccBoxDropPer, HPAdd, FinalDamageAdd,
        DEFAdd, MobATKPer, ATKAddAccessorie, HPAddAccessorie, DEFAddAccessorie, CriPer, CriDmg, SuperCriPer,
        SuperCriDmg, Superx2CriPer, Superx2CriDmg};
    // clang-format on
}();

// From Gacha_1 up.
constexpr std::array GearDrawKeys{10282, 10284, 10286, 10289, 10291};
// Only the first caption is shared with GearDrawKeys.
constexpr std::array OtherDrawKeys{10282, 10283, 10285, 10288, 10290};

// The entry of an enumerator that counts from 1.
template <class Table, class Enum>
const auto& EntryOf(const Table& table, Enum value, std::string_view name) {
    const int number = std::to_underlying(value);
    // For the eight grades, 8 reads the last entry, while 0 and 9 throw instead of reading outside
    // the table.
    if (number < 1 || number > std::ssize(table)) throw std::out_of_range(fmt::format("{} cannot be {}", name, number));
    return table[number - 1];
}

int StatKey(EStats stat, int firstKey) {
    const auto* found = std::ranges::find(NamedStats, stat);
    // A stat not in the list must be caught here, or its position would give the key just past the
    // last stat's.
    return found == NamedStats.end() ? common_texts::Value : firstKey + static_cast<int>(found - NamedStats.begin());
}

}  // namespace

Color ColorUtils::ToColor(std::uint32_t colorCode) { return ColorFromRgb(colorCode); }

Color GradeUtils::GetColor(EGrade grade) { return ColorUtils::ToColor(EntryOf(GradeLooks, grade, "grade").ColorCode); }

int GradeUtils::ToLocalizationKey(EGrade grade) { return EntryOf(GradeLooks, grade, "grade").NameKey; }

int StatTypeUtils::ToLocalizationKey(EStats stat) { return StatKey(stat, FirstStatDisplayKey); }

int StatTypeUtils::ToStatNameLocalizationKey(EStats stat) { return StatKey(stat, FirstStatNameKey); }

// The count is looked up only for item types that are drawn, so a bad count with another type
// gives 0 and does not throw.
int DrawingUtils::GetLocalizationID(EDrawingItemTypes itemTypes, EDrawingCountType countType) {
    switch (itemTypes) {
        using enum EDrawingItemTypes;
        case Weapon:
        case Equipment:
            return EntryOf(GearDrawKeys, countType, "countType");
        case Accessorie:
        case Artifact:
        case Essence:
        case Pet:
            return EntryOf(OtherDrawKeys, countType, "countType");
        default:
            return 0;
    }
}

}  // namespace lf
