/*
 * Checks the tables behind the draws: prices, level rewards, prize pools, and the odds shown to
 * the player against the odds that the pools give. CheckDrawing first makes sure that the fixed
 * draws exist with the right kind, then goes through the three tables row by row. CheckOdds joins
 * two of them, since the key of a level row picks the pool of that level. Faults go into Content,
 * as do the items met through Grants and Costs, which CheckEconomy reads, so it has to run after
 * these rules.
 */
#include <cmath>

#include "data/tables/drawing_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/sanctuary_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

using enum EDrawingItemTypes;

constexpr std::size_t DrawSizes = 5;
constexpr double OddsTolerance = 1e-4;  // percentage points: what a 32-bit float loses
constexpr std::pair<int, EDrawingItemTypes> Draws[] = {{1, Weapon}, {2, Equipment}, {3, Artifact},  {4, Accessorie},
                                                       {5, Pet},    {101, Essence}, {102, Essence}, {103, Essence}};

const char* NameOf(auto value) { return boost::describe::enum_to_string(value, "?"); }

// Null when the kind has no pools or has none for this level. The result points into the table, so
// it must not outlive the content.
const std::vector<int>* FindPool(const Content& content, EDrawingItemTypes kind, int level) {
    const auto& pools = content.Table<DrawingListDataTable>().KeyByDrawingID;
    return pools.contains(kind) && pools.at(kind).contains(level) ? &pools.at(kind).at(level) : nullptr;
}

template <class T>
EGrade GradeIn(const Content& content, int key) {
    // A prize without a row counts as None, and its weight still goes into the total in CheckOdds,
    // so the shares of the other grades shrink.
    const auto* row = content.Table<T>().Fields.Find(key);
    return row ? row->Grade : EGrade::None;
}

// One table of odds is shown for all kinds of draw, so each kind's pool must match it.
void CheckOdds(const Content& content, const DrawingLevelDataField& level, EDrawingItemTypes kind,
               const RowCheck& check) {
    const std::vector<int>* pool = FindPool(content, kind, level.Key);
    if (!check.Require(pool != nullptr, "Key", fmt::format("DrawingListDataTable has no {} pool", NameOf(kind))))
        return;

    std::map<EGrade, double> weights;
    double total = 0;
    for (const int key : *pool) {
        const auto& entry = content.Table<DrawingListDataTable>().Fields.at(key);
        weights[kind == Artifact ? GradeIn<ArtifactDataTable>(content, entry.ArtifactID)
                                 : GradeIn<ItemDataTable>(content, entry.ItemId)] += entry.Percent;
        total += entry.Percent;
    }
    for (int number = std::to_underlying(EGrade::Normal); number <= std::to_underlying(EGrade::God); ++number) {
        const auto grade = static_cast<EGrade>(number);
        const GradePercent* shown = level.Percents.Find(grade);
        // Percent works as a weight: 1 and 3 in two grades give 25% and 75%. A grade without
        // prizes gets 0 and must still be shown, as 0. An empty pool gives 0 / 0, a NaN that
        // agrees with nothing, so its grades are reported.
        const double drawn = 100 * weights[grade] / total;
        // strtod stops at the first character that is no part of a number, so a text such as
        // "12.5%" compares as 12.5.
        const bool agrees = shown && std::abs(shown->RealPercent - drawn) < OddsTolerance &&
                            std::abs(std::strtod(shown->DisplayPercent.c_str(), nullptr) - drawn) < OddsTolerance;
        check.Require(agrees, "Percents",
                      fmt::format("the {} pool draws {} at {:.4g}%", NameOf(kind), NameOf(grade), drawn));
    }
}

}  // namespace

void CheckDrawing(Content& content) {
    for (const auto& [key, kind] : Draws) {
        const auto* draw = RequireRow<DrawingDataTable>(content, key);
        if (!draw) continue;
        const RowCheck check = CheckRow<DrawingDataTable>(content, key);
        check.Require(draw->DrawingList == kind, "DrawingList", fmt::format("must be {}", NameOf(kind)));
        check.Require(FindPool(content, kind, 1) != nullptr, "DrawingList", "has no pool for level 1");
    }
    ForEachRow<DrawingDataTable>(content, [](const auto& draw, const RowCheck& check) {
        check.Text("Name", draw.Name);
        check.Require(draw.PriceList.size() == DrawSizes, "PriceList", "needs five prices");
        for (const auto& [price, count] : draw.PriceList) {
            check.Costs("UseGoods", draw.UseGoods, price);
            check.Positive("PriceList", count);
        }
    });

    RequireKeysFromOne<DrawingLevelDataTable>(content);
    ForEachRow<DrawingLevelDataTable>(content, [&](const auto& level, const RowCheck& check) {
        check.Positive("Exp", level.Exp);
        check.Grants("RewardItemID_Weapon", level.RewardItemID_Weapon);
        check.Grants("RewardItemID_Armor", level.RewardItemID_Armor);
        check.Grants("RewardItemID_Artifact", level.RewardItemID_Artifact);
        check.Grants("RewardItemID_Accessorie", level.RewardItemID_Accessorie);
        check.Grants("RewardItemID_Pet", level.RewardItemID_Pet);
        // Essence is left out: the only pool it is required to have is the one for level 1, above.
        for (const auto kind : {Weapon, Equipment, Accessorie, Artifact, Pet}) CheckOdds(content, level, kind, check);
    });

    std::set<std::tuple<EDrawingItemTypes, int, int>> entries;
    ForEachRow<DrawingListDataTable>(content, [&](const auto& entry, const RowCheck& check) {
        const bool isArtifact = entry.DrawingID == Artifact;
        const char* column = isArtifact ? "ArtifactID" : "ItemId";
        const int prize = isArtifact ? entry.ArtifactID : entry.ItemId;
        if (isArtifact) {
            check.Refers<ArtifactDataTable>(column, prize);
        } else {
            check.Grants(column, prize);
        }
        check.Positive("Percent", entry.Percent);
        // The odds are not part of the entry, so the same prize twice in one pool is a fault even
        // with different odds.
        check.Require(entries.emplace(entry.DrawingID, entry.Level, prize).second, column,
                      "the pool has this entry already");
    });
}

}  // namespace lf::validate
