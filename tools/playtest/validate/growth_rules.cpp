/*
 * Checks the tables behind a character's growth, from settings, stat training and advancement to
 * buffs, artifacts, altars, slates and essences, and then the content locks and system messages.
 * Two kinds of check go together: the lists of required keys find rows that are absent, which a
 * pass over the rows cannot see, and the passes judge the rows that are there. The helpers share
 * no state but the Content that they read and report to.
 */
#include "contracts/buff_types.h"
#include "contracts/dungeon_types.h"
#include "contracts/item_keys.h"
#include "data/tables/all_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

constexpr std::string_view RequiredSettings[] = {"Base_CharacterATK",       "Base_CharacterHP",
                                                 "Base_CharacterHitPoint",  "Base_HitPer",
                                                 "Base_PenetrationPer",     "Base_CharacterExp",
                                                 "Exponent_CharacterExp",   "MaxLv",
                                                 "LevelUpReward_StatPoint", "LevelUp_StatPoint_Reset_Need_Cash",
                                                 "Growth_CorrectionValue",  "Growth_GrowthLevel_10",
                                                 "Growth_GrowthLevel_100"};
constexpr int RequiredLocks[] = {1, 9, 10, 11, 13, 14, 15, 20, 21, 22, 23, 24};
constexpr int RequiredMessages[] = {6, 21, 38, 42};
constexpr int LastAdvertisementBuff = 9;
constexpr int StepsPerTier = 3;
constexpr int KeysPerTier = 10;
constexpr int EssenceKeysPerPreset = 100;

// A tab has one card for each of these stats.
template <class T>
void CheckStatRows(Content& content, std::initializer_list<EStats> cards) {
    // insert fails from the second row of a stat on, so the first row passes and later ones are
    // reported. Afterwards the set shows which cards have no row.
    std::set<EStats> stats;
    ForEachRow<T>(content, [&](const auto& row, const RowCheck& check) {
        check.Text("Name", row.Name);
        check.Lock(row.LockType, row.LockValue, row.LockName);
        check.Positive("MaxLv", row.MaxLv);
        check.Require(stats.insert(row.Stat_Type).second, "Stat_Type", "another row has this stat");
    });
    for (const EStats stat : cards) {
        if (stats.contains(stat)) continue;
        // There is no row to blame, so the key stays empty and the report names only the table and
        // column.
        content.Report({TablePath(T::Name), "", "Stat_Type",
                        fmt::format("no row for {}", boost::describe::enum_to_string(stat, ""))});
    }
}

void CheckAdvancement(Content& content) {
    // Counts the rows met so far. Both uses below need the rows to come in rising order of their
    // keys.
    int place = 0;
    ForEachRow<AdvancementDataTable>(content, [&](const auto& step, const RowCheck& check) {
        // Places 0 to 2 give the keys 1 to 3, place 3 gives 3 / 3 * 10 + 0 + 1 = 11, and place 6
        // gives 21. A missing row shifts the count, so rows after it are reported too: without key
        // 3, key 11 stands where 3 is expected.
        check.Require(step.Key == place / StepsPerTier * KeysPerTier + place % StepsPerTier + 1, "Key",
                      "the keys must run 1, 2, 3, 11, 12, 13, 21...");
        // Raised before the duel is checked, so from here on place counts from 1: key 11, the
        // fourth step, needs a dungeon with Chapter 4.
        ++place;
        check.Text("TierName", step.TierName);
        check.Text("GradeName", step.GradeName);
        check.Text("DesStat", step.DesStat);
        check.Lock(step.LockType, step.LockValue, step.LockName);
        if (const auto* duel = check.Refers<DungeonDataTable>("Key", AdvancementDungeonKeyBase + step.Key)) {
            // The columns at fault are the dungeon's, so the report goes to its row and not to the
            // step.
            CheckRow<DungeonDataTable>(content, duel->Key)
                .Require(duel->Type == EDungeonType::Upgrade && duel->Chapter == place, "Chapter",
                         fmt::format("must be level {} of the Upgrade dungeon", place));
        }
    });
}

void CheckBuffs(Content& content) {
    // These two rows must exist, and their keys are let through below beside 1 to 9. A gap within
    // 1 to 9 is not reported here.
    const std::set hotTime{std::to_underlying(ERewardAdType::HotTimeGold),
                           std::to_underlying(ERewardAdType::HotTimeExp)};
    for (const int key : hotTime) RequireRow<BuffDataTable>(content, key);
    std::set<EStats> stats;
    ForEachRow<BuffDataTable>(content, [&](const auto& buff, const RowCheck& check) {
        check.Require((buff.Key >= 1 && buff.Key <= LastAdvertisementBuff) || hotTime.contains(buff.Key), "Key",
                      "must be 1 to 9, 11 or 12");
        check.Text("Name", buff.Name);
        check.Text("Des", buff.Des);
        check.Positive("AdsCoolTime", buff.AdsCoolTime);
        check.Require(stats.insert(buff.Stat_Type).second, "Stat_Type", "two buffs of one stat replace each other");
    });
}

void CheckSanctuary(Content& content) {
    // Shared by the artifacts, altars, slates and essences below; the auto parameter lets it take
    // their different row types.
    const auto checkTexts = [](const auto& row, const RowCheck& check) {
        check.Text("Name", row.Name);
        check.Text("Des", row.Des);
    };
    RequireKeysFromOne<ArtifactDataTable>(content);
    ForEachRow<ArtifactDataTable>(content, [&](const auto& artifact, const RowCheck& check) {
        checkTexts(artifact, check);
        check.Picture("Icon", artifact.Icon);
        check.Lock(artifact.LockType, artifact.LockValue, artifact.LockName);
    });
    RequireKeysFromOne<ArtifactLevelUpPerDataTable>(content);
    ForEachRow<ArtifactLevelUpPerDataTable>(
        content, [](const auto& level, const RowCheck& check) { check.Chance("Percent", level.Percent); });
    ForEachRow<AltarDataTable>(content, [&](const auto& altar, const RowCheck& check) {
        checkTexts(altar, check);
        check.Require(altar.Grade != EAltarGrade::None, "Grade", "must be Normal, High or Top");
        check.Costs("LevelUp_NeedItemID", altar.LevelUp_NeedItemID, altar.LevelUp_NeedItem_Cnt);
    });
    ForEachRow<SlateDataTable>(content, [&](const auto& slate, const RowCheck& check) {
        checkTexts(slate, check);
        check.Picture("Icon", slate.Icon);
        check.Costs("LevelUp_NeedItemID", slate.LevelUp_NeedItemID, slate.LevelUp_NeedItem_Cnt);
    });
    RequireKeysFromOne<EessenceDataTable>(content);
    ForEachRow<EessenceDataTable>(content, [&](const auto& essence, const RowCheck& check) {
        checkTexts(essence, check);
        // 99 is the last key that passes. As the keys are also required to start from 1, the table
        // has room for 99 essences.
        check.Require(essence.Key < EssenceKeysPerPreset, "Key", "must stay below 100");
        check.Costs("Unlock_NeedItemID", essence.Unlock_NeedItemID, essence.LevelUp_NeedItem_Cnt);
        check.Costs("OptionChange_NeedItemID", essence.OptionChange_NeedItemID, essence.OptionChange_NeedItem_Cnt);
    });
}

}  // namespace

void CheckGrowth(Content& content) {
    for (const std::string_view id : RequiredSettings) {
        // Only the presence of a setting is checked here, not its value.
        if (content.Table<ConfigDataTable>().Values.contains(id)) continue;
        content.Report({TablePath(ConfigDataTable::Name), "", "ID", fmt::format("no setting {}", id)});
    }

    using enum EStats;
    CheckStatRows<GrowthDataTable>(content, {ATK, HP, DEF, CriPer, CriDmg, SuperCriPer, SuperCriDmg, Penetration, Hit,
                                             Superx2CriPer, Superx2CriDmg});
    CheckStatRows<LevelUpStatDataTable>(content, {ATK, HP, DEF, ATKSpeed, MoveSpeed, Penetration, Hit, CriDmg,
                                                  SuperCriPer, Superx2CriPer, Superx2CriDmg});
    ForEachRow<GrowthDataTable>(content, [](const auto& training, const RowCheck& check) {
        check.Require(training.Base_GoldItemID == item_keys::Gold, "Base_GoldItemID",
                      "training is always paid in gold");
        // The price is checked with the gold key and not with the row's own Base_GoldItemID, so a
        // wrong id gets its own report above and does not make another item count as spent.
        check.Costs("Base_Gold", item_keys::Gold, training.Base_Gold);
    });
    CheckAdvancement(content);
    CheckBuffs(content);
    CheckSanctuary(content);

    // Finds locks that are absent. The pass below then checks the rows that exist, including those
    // that are not in this list.
    for (const int key : RequiredLocks) RequireRow<ContentLockDataTable>(content, key);
    ForEachRow<ContentLockDataTable>(content, [](const auto& lock, const RowCheck& check) {
        check.Text("ContentName", lock.ContentName);
        check.Lock(lock.LockType, lock.LockValue, lock.LockName);
    });
    for (const int key : RequiredMessages) RequireRow<SystemMessageDataTable>(content, key);
    ForEachRow<SystemMessageDataTable>(
        content, [](const auto& message, const RowCheck& check) { check.Text("String", message.String); });
}

}  // namespace lf::validate
