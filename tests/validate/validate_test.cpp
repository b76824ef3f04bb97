/*
 * Damages copies of the shipped content and checks that the validator names the right file, row
 * and column. The content is a map from path to file text, so most tests edit or add entries in
 * memory, and one reads a folder from disk. Problems are compared as printed lines, mostly by
 * searching for an expected part, because a single change may cause further complaints elsewhere.
 */
#include "playtest/validate/validate.h"

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/tables/table_reader.h"
#include "engine/platform/files.h"

namespace lf {
namespace {

using nlohmann::ordered_json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Takes the files by value, so a caller can pass a copy and go on damaging its own set, or move
// the set in when done.
std::vector<std::string> Validate(validate::ContentFiles files) {
    std::vector<std::string> lines;
    for (const DataProblem& problem : ValidateContent(std::move(files))) lines.push_back(problem.ToString());
    return lines;
}

// The shipped content with one cell changed, and what must then be said about that cell.
struct Damage {
    std::string Table;
    int Key;
    std::string Column;
    ordered_json Value;
    // Only the part of the message that follows the column name. Apply does not read it, so it is
    // empty where just the change is wanted.
    std::string Message;
};

// Rewrites one row as text and leaves the rest of the file as it was. The table must exist and so
// must the key: at throws for an unknown path, and substr throws when the search finds no row.
void Apply(const Damage& damage, validate::ContentFiles& files) {
    std::string& file = files.at(TablePath(damage.Table));
    // The comma after the key keeps 1 from matching 10 or 100. The search relies on Key being the
    // first column and on the space after its colon.
    const std::size_t start = file.find(fmt::format("{{\"Key\": {},", damage.Key));
    // A row occupies one line, so it ends at the last brace before the line break. Searching
    // backwards passes over braces nested in the row and leaves a comma after it in place.
    const std::size_t length = file.rfind('}', file.find('\n', start)) + 1 - start;
    auto row = ordered_json::parse(file.substr(start, length));
    row[damage.Column] = damage.Value;
    // The ordered type keeps the columns in their order, but dump writes no space after a colon,
    // so the search above cannot find this row a second time. Each row can therefore be damaged
    // only once per set of files.
    file.replace(start, length, row.dump());
}

TEST(Validate, NamesTheCellThatBreaksARule) {
    // Together these cover single cells, order within a group, and references to other tables. In
    // the list of reward skills even 0 must be an existing item, so it does not stand for an empty
    // place.
    const Damage damages[] = {
        {"ItemDataTable", 1, "Icon", "gear/spoon", "no picture"},
        {"ItemDataTable", 2, "Icon", "gear/weapon_1@plaid", "no picture"},
        {"ItemDataTable", 3, "Name", 7, "no text 7"},
        {"ItemDataTable", 4, "Combine_Cnt", 0, "must be above 0"},
        {"ItemDataTable", 5, "LevelUpLocks", ordered_json::array(), "an item with options needs five"},
        {"ItemDataTable", 112, "Grade", "Normal", "must not fall"},
        {"ItemDataTable", 402, "MaxLv", 14, "must be the same"},
        {"ItemDataTable", 10000, "Base_EnchantStone", 1, "must be 0"},
        {"ItemDataTable", 10001, "ResourceId", "pets/rock", "no template"},
        {"RandomboxlistDataTable", 2, "ItemID", 3, "the list has this entry already"},
        {"DrawingDataTable", 3, "DrawingList", "Accessorie", "must be Artifact"},
        {"SkillDataTable", 100, "SkillType", "Active", "skills 1 to 12 are Active"},
        {"SkillGradePrefabDataTable", 12, "SkillStepLv", 0, "must rise within its group"},
        {"ItemDataTable", 90100, "Type", "ActiveSkillBook", "must be the book of a skill of this type"},
        {"BuffDataTable", 11, "Stat_Type", "BuffGoldPer", "two buffs of one stat"},
        {"ContentLockDataTable", 24, "LockType", "AdsWatchedCount", "a lock checker cannot watch"},
        {"ContentLockDataTable", 1, "LockValue", 151, "StageDataTable has no row 151"},
        {"StageDataTable", 101, "BossMobID", 1, "MonsterDataTable has no row 1"},
        {"StageRewardDataTable", 102, "RewardSkillID", {90001, 0, 0, 0, 0}, "ItemDataTable has no row 0"},
        {"DungeonDataTable", 500001, "WaveCount", 3, "counts the kills"},
        {"DungeonDataTable", 200001, "ClearCount", 0, "must be above 0"},
        {"DungeonDataTable", 10000011, "Chapter", 11, "must be level 4"},
        {"MainQuestDataTable", 1, "CompletionType", "SummonWeapon", "no earlier quest asks for the stage"},
        {"MainQuestDataTable", 2, "GuideKey", 4, "there is no such guide"},
        {"RepeatQuestTable", 2, "CompletionType", "GrowLevel", "a repeating goal must count events"},
        {"MissionDataTable", 100, "CompletionType", "CompleteDailyQuest", "a repeating goal must count events"},
        {"GuideQuestTable", 202, "CompletionValue", 9999, "the dungeon has no such level"},
        {"GuideQuestTable", 5, "CompletionType", "CompleteDailyQuest", "this count starts over each morning"},
        {"RankingStageRewardDataTable", 1, "CompletionType", "HuntMonster", "a milestone's count is not saved"},
        {"MailDataTable", 201, "ShopID", 4, "the mail comes only while its product is sold out"},
    };
    auto files = validate::BuiltInFiles();
    // All damages go into one set, so the validator must carry on after a problem and report every
    // one of them in a single run.
    for (const Damage& damage : damages) Apply(damage, files);
    // Kept out of the list because the complaint appears in another table: the changed percentage
    // in DrawingListDataTable is reported at row 1 of DrawingLevelDataTable, as checked at the
    // end.
    Apply({"DrawingListDataTable", 1, "Percent", 1, ""}, files);
    const auto problems = Validate(std::move(files));

    for (const Damage& damage : damages) {
        EXPECT_THAT(problems, Contains(HasSubstr(fmt::format("{}.json, row {}, column {}: {}", damage.Table, damage.Key,
                                                             damage.Column, damage.Message))));
    }
    EXPECT_THAT(problems, Contains(HasSubstr("DrawingLevelDataTable.json, row 1, column Percents: the Weapon pool")));
}

// Every item that tables hand out needs a price that takes it; lantern coins are no exception.
TEST(Validate, AnItemThatNoPriceTakesIsNamed) {
    auto files = validate::BuiltInFiles();
    // The undamaged content must not name this row, so the complaint below can only come from the
    // change.
    EXPECT_THAT(Validate(files), Not(Contains(HasSubstr("row 100005, column Key"))));

    // Points the price of all eight essences to item 100009, which leaves item 100005 without any
    // table that takes it.
    for (int essence = 1; essence <= 8; ++essence) {
        Apply({"EessenceDataTable", essence, "OptionChange_NeedItemID", 100009, ""}, files);
    }
    EXPECT_THAT(Validate(std::move(files)),
                Contains(HasSubstr("ItemDataTable.json, row 100005, column Key: no table takes this item as a price")));
}

TEST(Validate, ChecksPlaceholdersAndWhatLayoutsName) {
    auto files = validate::BuiltInFiles();
    // Korean and Spanish pass because the order of placeholders is free, and in English {1:N}
    // counts as {1} and a doubled brace as plain text. Japanese lacks {1}, Simplified Chinese
    // leaves a brace open, and Traditional Chinese is empty.
    files["texts/new.json"] =
        R"([{"Key": 7, "ko": "{1} {0}", "en": "{0}/{1:N} {{", "ja": "{0}", "zh-Hans": "{0} {1", "zh-Hant": "", "es": "{1}{0}"}])";
    // The first line must bring no complaint: text 7 comes from the file added above, itemKey does
    // not name a text, and the picture name is completed at run time. On the second line the key
    // inside the comment is ignored.
    files["layouts/New.qml"] = R"(Label { textKey: 7; itemKey: 9; picture: "gear/weapon_" + grade }
        Label { titleKey: 8; icon: "ui/spoon" }  // textKey: 9)";
    auto problems = Validate(std::move(files));

    // Only lines about the two added files are kept, and ElementsAre then demands exactly these,
    // so an additional complaint about either file fails the test.
    std::erase_if(problems,
                  [](const std::string& line) { return !line.contains("new.json") && !line.contains("New.qml"); });
    EXPECT_THAT(problems,
                testing::ElementsAre("texts/new.json, row 7, column ja: its placeholders differ from those of en",
                                     "texts/new.json, row 7, column zh-Hans: a brace is out of place",
                                     "texts/new.json, row 7, column zh-Hant: empty", "layouts/New.qml:2: no text 8",
                                     "layouts/New.qml:2: no picture or template \"ui/spoon\""));
}

TEST(Validate, AFolderStandsInForTheAuthoredFilesButNotTheGeneratedOnes) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "tables");
    // The folder must exist first, as a file stream does not create it. The temporary stream is
    // closed at the end of this statement, so the text is on disk before the folder is read.
    std::ofstream(folder.Path() / "tables/RouletteTable.json") << R"([{"Key": 4}])";
    const auto problems = Validate(validate::FilesOfFolder(folder.Path()));

    EXPECT_THAT(problems, IsSupersetOf({"tables/RouletteTable.json, row 4, column Percent: missing",
                                        "tables/ConfigDataTable.json: missing"}));
    // The folder has no StageDataTable either, yet it is not reported missing as ConfigDataTable
    // is, because generated tables are not expected from the folder.
    EXPECT_THAT(problems, Not(Contains(HasSubstr("StageDataTable"))));
}

}  // namespace
}  // namespace lf
