/*
 * Converts stat values for the rules and for display, and finds the text key of a stat's name from
 * ranges of enum numbers.
 */
#include "growth/stats/stats_extensions.h"

#include <array>
#include <utility>

namespace lf::StatsExtensions {
namespace {

// Stats with consecutive numbers whose names have consecutive text keys.
struct NameRange {
    EStats first;
    EStats last;
    int firstKey;
};

// Both ends belong to a range. A new enumerator inside one shifts the keys of the stats after it.
constexpr std::array NameRanges{
    NameRange{EStats::ATK, EStats::ATKSkill, 1000},
    NameRange{EStats::ATKAddPet, EStats::ATKAddPet, 1011},
    NameRange{EStats::SkillCoolTime, EStats::DEFAddAccessorie, 1012},
    NameRange{EStats::CriPer, EStats::Superx2CriDmg, 1025},
    NameRange{EStats::AltarATKAdd, EStats::AltarGetEXPPer, 1042},
    NameRange{EStats::SlateATKAdd, EStats::SlateDEFAdd, 1047},
    NameRange{EStats::BuffGoldPer, EStats::BuffMoveSpeed, 10188},
};

}  // namespace

BigWrapper GetModifyPercent(EStats stat, const BigWrapper& value) {
    // 2500 basis points become 0.25 here and 25 in GetPercent.
    return IsPlainAmount(stat) ? value : value * 0.0001;
}

BigWrapper GetPercent(EStats stat, const BigWrapper& value) { return IsPlainAmount(stat) ? value : value * 0.01; }

int GetStatNameLocalizationKey(EStats stat) {
    for (const auto& [first, last, firstKey] : NameRanges) {
        // The stat numbered one above ATK gets 1000 + 1 = 1001.
        if (stat >= first && stat <= last) return firstKey + std::to_underlying(stat) - std::to_underlying(first);
    }
    return 0;
}

}  // namespace lf::StatsExtensions
