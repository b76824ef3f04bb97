/*
 * Tests the way from JSON text to typed tables and the cache that hands those tables out.
 * ReadTable and ReadTexts collect faults as DataProblems and do not stop at them, so one part
 * checks rows, their order and the wording of faults. The other part goes through DatabaseManager,
 * where a faulty or missing file surfaces as a TableError. Tables and substituted files last as
 * long as the Engine, so each run starts clean.
 */
#include "data/tables/table_reader.h"

#include <gmock/gmock.h>

#include "data/tables/all_tables.h"
#include "data/tables/database_manager.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

template <class T>
std::shared_ptr<const T> ReadValid(std::string_view json) {
    DataProblems problems;
    auto table = ReadTable<T>(json, problems);
    // Reports each problem without stopping, so a failing test lists all of them.
    for (const DataProblem& problem : problems) ADD_FAILURE() << problem.ToString();
    return table;
}

TEST(TableReader, KeepsTheOrderOfRowsAndRewardsAndSortsTheIndexes) {
    // The rows differ in the order of their columns, which must not matter. Row 9 comes first in
    // the file and in Fields, while the group index puts 4 before 9.
    const auto table = ReadValid<RewardDailyDataTable>(R"([
        {"Key": 9, "RewardDailyGroup": 1, "RepeatType": 0, "LoginDay": 2, "RewardItems": {"7": 1, "3": 2}},
        {"LoginDay": 1, "RewardItems": {}, "RepeatType": 1, "RewardDailyGroup": 1, "Key": 4}])");

    EXPECT_EQ(table->Fields.front().first, 9);
    EXPECT_THAT(table->Fields.at(9).RewardItems, ElementsAre(Pair(7, 1), Pair(3, 2)));
    EXPECT_EQ(table->Fields.at(4).RepeatType, 1);
    EXPECT_THAT(table->KeysByGroup.at(1), ElementsAre(4, 9));
}

TEST(TableReader, NamesFileRowAndColumnOfEachFault) {
    // Each text must give exactly one problem. A row is named by its key or, when that is missing,
    // by its place counted from 1. The repeated key 5 is reported alone, without the columns that
    // its row lacks. Faults of the whole file name no row.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"([{"Key": 5, "Type": "None"}])", ", row 5, column String: missing"},
        {R"([{"Key": 5, "Type": "None", "String": 1, "Extra": 1}])", ", row 5, column Extra: unknown"},
        {R"([{"Key": 5, "Type": "Loud", "String": 1}])", ", row 5, column Type: unknown name \"Loud\""},
        {R"([{"Key": 5, "Type": "None", "String": 1.5}])", ", row 5, column String: expected a whole number"},
        {R"([{"Key": 5, "Type": "None", "String": 2147483648}])", ", row 5, column String: 2147483648 does not fit"},
        {R"([{"Key": 5, "Type": "None", "String": 1}, {"Key": 5}])", ", row 5, column Key: duplicate key"},
        {R"([{"Type": "None", "String": 1}])", ", row #1, column Key: missing"},
        {R"({"Key": 5})", ": expected a list of rows"},
        {"[\n{\"Key\": 5,", ": [json.exception.parse_error.101] parse error at line 2"},
    };
    for (const auto& [json, expected] : cases) {
        DataProblems problems;
        ReadTable<SystemMessageDataTable>(json, problems);
        ASSERT_EQ(problems.size(), 1u) << json;
        EXPECT_THAT(problems[0].ToString(), HasSubstr("tables/SystemMessageDataTable.json" + std::string(expected)));
    }
}

TEST(TableReader, ATextKeyMayStandInOneFileOnly) {
    const std::string_view row =
        R"([{"Key": 1, "ko": "가", "en": "a", "ja": "あ", "zh-Hans": "简", "zh-Hant": "繁", "es": "á"}])";
    LocalizationTable texts;
    DataProblems problems;
    ReadTexts("texts/a.json", row, texts, problems);
    // Both calls fill the same table, so the key is already taken, and the problem names the
    // second file.
    ReadTexts("texts/b.json", row, texts, problems);

    EXPECT_EQ(texts.Fields.at(1).Ct(), "繁");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].File, "texts/b.json");
}

TEST(TableIndexes, GuideQuestsComeCardByCardAndPassesSpanTheirKeys) {
    Engine engine;
    const auto& quests = DatabaseManager::Instance().Substitute<GuideQuestTable>({
        {1, {.Key = 1, .Group = 2, .GroupOrder = 2}},
        {2, {.Key = 2, .Group = 2, .GroupOrder = 1}},
        {3, {.Key = 3, .Group = 2, .GroupOrder = 2}},
    });
    // Sorted by GroupOrder and then by key, which gives 2, 1, 3. The pointers lead to the rows in
    // Fields, not to copies.
    EXPECT_THAT(quests.GetFields(2), ElementsAre(&quests.Fields.at(2), &quests.Fields.at(1), &quests.Fields.at(3)));
    EXPECT_THROW(quests.GetFields(2, 3), std::out_of_range);

    const auto& passes = DatabaseManager::Instance().Substitute<PassDataTable>({
        {301, {.Key = 301, .Type = EPassType::Stage, .Group = 1}},
        {302, {.Key = 302, .Type = EPassType::Stage, .Group = 1}},
        {303, {.Key = 303, .Type = EPassType::Stage, .Group = 2}},
    });
    // The range covers the keys of group 1, 301 and 302. Key 303 has the same type but belongs to
    // group 2.
    const auto steps = passes.KeyRangeOfGroup.at(EPassType::Stage).at(1).Range();
    EXPECT_EQ(steps.front(), 301);
    EXPECT_EQ(steps.size(), 2u);
}

TEST(DatabaseManager, AFaultyFileIsAnErrorThatLeavesLaterRunsAlone) {
    {
        // Substituted text and failed load end with this engine at the close of the block, so the
        // next one can read the table afresh.
        Engine engine;
        // The value -1 does not fit the column, so the error names row 3 and Value.
        Assets::Substitute(TablePath(ConfigDataTable::Name), R"([{"Key": 3, "ID": "MaxLv", "Value": -1}])");
        EXPECT_THAT([] { Table<ConfigDataTable>(); }, ThrowsMessage<TableError>(HasSubstr("row 3, column Value")));
    }
    {
        Engine engine;
        Assets::Substitute(TablePath(ConfigDataTable::Name), R"([{"Key": 3, "ID": "MaxLv", "Value": 1}])");
        EXPECT_EQ(Table<ConfigDataTable>().Get("MaxLv"), 1u);
    }
    Engine engine;
    // The shipped file is back: its MaxLv is above the 1 substituted in the block before.
    EXPECT_GT(Table<ConfigDataTable>().Get("MaxLv"), 1u);
    // The cached table keeps its address between calls, while GetTableNoneCached builds a separate
    // one.
    EXPECT_EQ(&Table<ConfigDataTable>(), &Table<ConfigDataTable>());
    EXPECT_NE(DatabaseManager::GetTableNoneCached<ConfigDataTable>().get(), &Table<ConfigDataTable>());
    EXPECT_THAT([] { Row<ItemDataTable>(-5); }, ThrowsMessage<std::out_of_range>(HasSubstr("ItemDataTable")));
}

TEST(DatabaseManager, ATableWithoutAFileIsLookedForOnce) {
    Engine engine;
    const std::string path = TablePath(ConfigDataTable::Name);
    // Copied before the asset is removed, so that it can be put back later.
    const std::string shipped(Assets::Read(path));
    Assets::Remove(path);
    EXPECT_EQ(DatabaseManager::Instance().GetTable<ConfigDataTable>(), nullptr);
    Assets::Substitute(path, shipped);
    // The first look found no file and that answer is remembered, so putting the file back changes
    // nothing in this run. The uncached read below does find it.
    EXPECT_EQ(DatabaseManager::Instance().GetTable<ConfigDataTable>(), nullptr);
    EXPECT_NE(DatabaseManager::GetTableNoneCached<ConfigDataTable>(), nullptr);
    // GetTable answers null for a missing table, while Table throws, so callers of Table need no
    // null check.
    EXPECT_THAT([] { Table<ConfigDataTable>(); }, ThrowsMessage<TableError>(HasSubstr("is missing")));
}

TEST(DatabaseManager, LoadsEveryShippedTable) {
    Engine engine;
    // mp_for_each passes a default-made value of each listed type. The value is unused; it just
    // tells the lambda which T to load.
    boost::mp11::mp_for_each<AllTables>([]<class T>(const T&) { EXPECT_NO_THROW(Table<T>()) << T::Name; });
    EXPECT_FALSE(Table<LocalizationTable>().Fields.empty());
}

}  // namespace
}  // namespace lf
