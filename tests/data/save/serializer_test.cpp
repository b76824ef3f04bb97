/*
 * Pins down the exact text in which values are saved. SavedValue pairs a type name with the
 * value's text; ExpectStoredAs goes from a C++ value to that pair and through the parser back
 * again. Further tests cover records whose members changed, texts that must be refused and the log
 * lines written when an option is read. SaveBuffers is checked last: it turns such pairs into
 * plain JSON and into a progress report.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "contracts/item_config.h"
#include "data/save/save_buffers.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "foundation/result.h"

namespace lf {
namespace {

// Stored as its number, so the 3 is part of the file format and the name Calm is not.
enum class EMood : std::uint8_t { Calm = 3 };

class Letter {
public:
    int Key = 7;
    IOption<DateTime> ReadTime;
    void Advance() { _progress.Set(_progress.Value() + 1); }

private:
    Reactive<int> _progress;
    // The groups are bases, public, protected and private members. Standing inside the class gives
    // the description access to _progress, which is therefore stored too, and the listed order is
    // the order in the text.
    BOOST_DESCRIBE_CLASS(Letter, (), (Key, ReadTime), (), (_progress))
};

template <class T>
void ExpectStoredAs(const T& value, const SavedValue& expected) {
    EXPECT_EQ(SavedValue::From(value).ToString(), expected.ToString());
    // Compares the texts after a round trip, so T needs no equality operator.
    EXPECT_EQ(SavedValue::From(SavedValue::Parse(expected.ToString()).As<T>()).Text, expected.Text);
}

// Players' files hold these texts, so none of them may change.
TEST(SerializerTest, StoredFormsAreFixed) {
    ExpectStoredAs(-5, {"int", "-5"});
    ExpectStoredAs(UINT64_MAX, {"uint64", "18446744073709551615"});
    // The shortest digits that give back the same float, not the longer expansion of its binary
    // value.
    ExpectStoredAs(0.1f, {"float", "0.1"});
    ExpectStoredAs(EMood::Calm, {"EMood", "3"});
    ExpectStoredAs(std::string("a\"{한😀"), {"string", R"("a\"{\ud55c\ud83d\ude00")"});
    ExpectStoredAs(std::vector<BigWrapper>{1, 2.5}, {"List<BigWrapper>", R"(["1","2.5"])"});
    // An option wraps its value in bare braces, with {null} for an empty one. This is not standard
    // JSON, so a general JSON parser cannot read these files.
    ExpectStoredAs(IOption<int>(0), {"Option<int>", "{0}"});
    ExpectStoredAs(IOption<std::string>("x"), {"Option<string>", R"({"x"})"});
    ExpectStoredAs(IOption<DateTime>(), {"Option<DateTime>", "{null}"});
    ExpectStoredAs(IOption<DateTime>(DateTime{9}), {"Option<DateTime>", R"({{"ticks":9}})"});
    ExpectStoredAs(std::set{2, 1}, {"Set<int>", "[1,2]"});
    // Arrays and vectors share the name List, so either can read what the other stored.
    ExpectStoredAs(std::array<std::vector<bool>, 2>{{{true}, {}}}, {"List<List<bool>>", "[[true],[]]"});
    // Keeps insertion order, 9 before -1, under the same type name as a std::map.
    ExpectStoredAs(OrderedMap<int, Unit>{{9, {}}, {-1, {}}}, {"Map<int,Unit>", R"({"9":{},"-1":{}})"});

    const auto letter = std::make_shared<Letter>();
    letter->Advance();
    // The pointer does not show in the type name, and a null record is stored as null.
    ExpectStoredAs(std::map<int, std::shared_ptr<Letter>>{{1, letter}, {2, nullptr}},
                   {"Map<int,Letter>", R"({"1":{"Key":7,"ReadTime":{null},"_progress":1},"2":null})"});
}

TEST(SerializerTest, ReadingAnOptionLeavesItsDiagnosticLines) {
    const SavedValue some = SavedValue::Parse(SavedValue{"Option<int>", "{5}"}.ToString());
    const SavedValue none = SavedValue::Parse(SavedValue{"Option<int>", "{null}"}.ToString());
    std::vector<std::string> lines;
    // Subscribed after both values are parsed, so the lines heard come from As alone. An option
    // with a value leaves three and an empty one two.
    const Subscription listening =
        Log::Subscribe([&lines](ELogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(some.As<IOption<int>>(), 5);
    EXPECT_EQ(none.As<IOption<int>>(), std::nullopt);
    EXPECT_THAT(
        lines, testing::ElementsAre("[OptionSaveAdapter] value: 5", "[OptionSaveAdapter] IOption.Some<Int32>: 0 _value",
                                    "[OptionSaveAdapter] IOption.Some<Int32>: 5 _value",
                                    "[OptionSaveAdapter] value: null", "[OptionSaveAdapter] IOption.None<Int32>"));
}

TEST(SerializerTest, ARecordMayGainAndLoseMembers) {
    // The unknown member Old is skipped even though its braces are not valid JSON. The missing Key
    // keeps its default of 7, and a plain null is accepted for an option.
    const auto letter = SavedValue::Parse(R"({"__type":"Letter","value":{"Old":[{{}}],"ReadTime":null}})").As<Letter>();
    EXPECT_EQ(letter.Key, 7);
    EXPECT_EQ(letter.ReadTime, std::nullopt);
}

TEST(SerializerTest, RefusesAValueThatIsNotOfItsType) {
    // 2147483648 is one more than an int can hold. The last case nests 100,000 brackets under an
    // unknown type and must end in a FormatError, not in an exhausted stack.
    const SavedValue cases[] = {
        {"int", "2147483648"},   {"int", R"("5")"},           {"BigWrapper", R"("1.2.3")"},
        {"Set<int>", "[1,]"},    {"Set<int>", "[1 2]"},       {"Map<int,Unit>", R"({"x":{}})"},
        {"string", R"("open\)"}, {"Letter", R"({"Key":[]})"}, {"Unknown", std::string(100'000, '[')},
    };
    for (const SavedValue& value : cases) {
        // Parse itself must throw, before any caller asks for a type. Messages show 20 characters
        // because the last text is so long.
        EXPECT_THROW(SavedValue::Parse(value.ToString()), FormatError) << value.Text.substr(0, 20);
    }
}

TEST(SaveBuffersTest, TheWholeSaveIsStandardJson) {
    SaveBuffers buffers;
    Letter letter;
    letter.ReadTime = DateTime{9};
    buffers.Saved = {{"a", SavedValue::From(letter)}, {"b", SavedValue::From(IOption<BigWrapper>(2.5))}};
    // Type names and option braces are gone here: the date is a plain object and the option is
    // just its value.
    EXPECT_EQ(buffers.ToJson(), R"({"a":{"Key":7,"ReadTime":{"ticks":9},"_progress":0},"b":"2.5"})");
}

TEST(SaveBuffersTest, ReportsOnlyPendingProgress) {
    SaveBuffers buffers;
    buffers.Saved["BestStage"] = SavedValue::From(305);
    // BestStage is already saved and nothing is pending, so there is no report.
    EXPECT_EQ(buffers.CreateLoggingDto(), std::nullopt);

    buffers.Set("Level", SavedValue::From(BigWrapper(12.75)));
    buffers.Set("Item_100002", SavedValue::From(ItemConfig{.Quantity = 1500}));
    nlohmann::json report = buffers.CreateLoggingDto().value();
    // The version is not fixed by this test, so it is taken out before the texts are compared.
    report.erase("version");
    // best_stage is null although 305 is saved, because just pending values count. Level 12.75 is
    // cut to 12, and the quantity is reported as text.
    EXPECT_EQ(report.dump(), R"({"best_stage":null,"diamond":"1500","level":12})");
}

}  // namespace
}  // namespace lf
