/*
 * Exercises the small shared helpers through their visible results: walking and merging
 * collections, random choice, log and localization texts, deep copies, time strings and counters.
 * The collection tests feed plain vectors, maps and lists of pairs as well as ReactiveMap, and
 * compare entry order as well as content. Where a change should be announced, a subscriber records
 * the notices so that their order can be checked too. The log tests depend on a running line
 * number, so the calls made before a line decide the number it carries.
 */
#include <functional>
#include <list>
#include <ranges>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/reactive_map.h"
#include "engine/engine.h"
#include "foundation/counter.h"
#include "foundation/debug_assert.h"
#include "foundation/debug_utils.h"
#include "foundation/enumerable_utils.h"
#include "foundation/lth_entry.h"
#include "foundation/random_utils.h"
#include "foundation/result.h"
#include "foundation/time_utils.h"
#include "foundation/utils.h"

namespace lf {
namespace {

using namespace EnumerableUtils;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

TEST(EnumerableUtilsTest, LazySequencesStartAfreshAndPadTheShorter) {
    std::vector numbers{1};
    // The outer call goes in front, so the walk gives 9, 8 and then the numbers. The sequence
    // refers to the vector instead of copying it, which is why the 2 pushed afterwards is seen and
    // why the vector must outlive the sequence.
    const auto sequence = AppendFirst(AppendFirst(numbers, 8), 9);
    numbers.push_back(2);
    // The second walk must build the same text, so walking may not use the sequence up.
    for (int walk = 0; walk < 2; ++walk) {
        std::string seen;
        // Four numbers meet two letters, so steps 2 and 3 have no letter and show '-'. The number
        // side is dereferenced unchecked because it is the longer one here.
        for (const auto& [index, items] : IterateWithIndex(IterateWith(sequence, std::string("ab")))) {
            seen += fmt::format("{}:{}{} ", index, *items.first, items.second.value_or('-'));
        }
        EXPECT_EQ(seen, "0:9a 1:8b 2:1- 3:2- ");
    }
    // The pair is a copy, but its second part refers to the element, so the assignment writes into
    // the vector and 1, 2 become 0, 1.
    for (auto [index, number] : IterateWithIndex(numbers)) number = index;
    EXPECT_THAT(numbers, ElementsAre(0, 1));

    // The sequence behind the first element is read only after it, so what it gains meanwhile comes next.
    std::list<int> later;
    std::vector<int> walked;
    // The list is still empty when the walk starts; the 1 is pushed while 9 is being handled.
    // Pushing to a std::list leaves its iterators valid.
    for (const int number : AppendFirst(later, 9)) {
        walked.push_back(number);
        if (number == 9) later.push_back(1);
    }
    EXPECT_THAT(walked, ElementsAre(9, 1));

    // A null object pads like a missing one.
    const int held = 0;
    std::vector<bool> present;
    // Two pointers against one number give two steps. The second pointer exists but is null, so
    // its optional is empty.
    for (const auto& [object, number] : IterateWith(std::vector<const int*>{&held, nullptr}, std::vector{7})) {
        present.push_back(object.has_value());
    }
    EXPECT_THAT(present, ElementsAre(true, false));
}

TEST(EnumerableUtilsTest, WalksPairsTuplesAndIndexes) {
    std::string walked;
    // Pairs and tuples are spread over the callback's parameters. The map walks in key order, so 1
    // comes before 2 although 2 was listed first.
    ForEach(std::map<int, char>{{2, 'b'}, {1, 'a'}},
            [&](int key, char value) { walked += fmt::format("{}{} ", key, value); });
    ForEach(std::vector<std::tuple<int, char, bool>>{{3, 'c', true}},
            [&](int key, char value, bool flag) { walked += fmt::format("{}{}{} ", key, value, flag); });
    ForEachWithIndex(std::vector{'x', 'y'},
                     [&](int index, char value) { walked += fmt::format("{}{} ", index, value); });
    EXPECT_EQ(walked, "1a 2b 3ctrue 0x 1y ");
}

TEST(EnumerableUtilsTest, MergesAmounts) {
    ReactiveMap<int, BigWrapper> rewards;
    // Key 2 comes twice and adds up to 5 + 3 = 8. It stays ahead of key 1, because entries keep
    // the order in which their keys first arrived.
    PlusOrAdd(rewards, std::vector<std::pair<int, int>>{{2, 5}, {1, 1}, {2, 3}});
    EXPECT_THAT(rewards.Entries(), ElementsAre(Pair(2, 8), Pair(1, 1)));
    EXPECT_EQ(Sum(rewards, [](const auto& reward) { return reward.second; }), 9);
    // A filter can be walked only when it is not const.
    const std::vector<std::pair<int, BigWrapper>> granted{{1, 2}, {2, 5}, {1, 4}};
    const auto ofFirst = [](const auto& item) { return item.first == 1; };
    // The view is passed as a temporary, so Sum must accept a range that it can walk but not
    // through a const reference. The member pointer picks the amount: 2 + 4 = 6.
    EXPECT_EQ(Sum(granted | std::views::filter(ofFirst), &std::pair<int, BigWrapper>::second), 6);

    // A plain int amount must wrap around on overflow: one more than the largest value gives the
    // smallest.
    std::map<int, int> counts{{1, INT32_MAX}};
    PlusOrAdd(counts, 1, 1);
    EXPECT_EQ(counts[1], INT32_MIN);
}

// A list of pairs is a map whose first pair of a key holds the amount and whose new keys go at the end.
TEST(EnumerableUtilsTest, MergesAmountsIntoAListOfPairsAndRemovesByKeyAlone) {
    const std::vector<std::pair<int, int>> amounts{{1, 5}, {1, 3}, {2, 1}};
    std::vector<std::pair<int, BigWrapper>> fresh;
    PlusOrAdd(fresh, amounts);
    EXPECT_THAT(fresh, ElementsAre(Pair(1, 8), Pair(2, 1)));
    std::vector<std::pair<int, BigWrapper>> held{{3, 4}, {1, 2}};
    // Key 1 keeps its second place and grows to 2 + 5 + 3 = 10, while the unknown key 2 is
    // appended.
    PlusOrAdd(held, amounts);
    EXPECT_THAT(held, ElementsAre(Pair(3, 4), Pair(1, 10), Pair(2, 1)));

    // The amounts are ignored: 99 does not match the held 10, yet key 1 goes. The absent key 7 and
    // the repeated 1 change nothing.
    Remove(held, std::vector<std::pair<int, int>>{{1, 99}, {7, 0}, {1, 99}});
    EXPECT_THAT(held, ElementsAre(Pair(3, 4), Pair(2, 1)));
    Remove(held, std::vector<std::pair<int, int>>{});
    EXPECT_EQ(held.size(), 2U);

    ReactiveMap<int, std::string> mails;
    mails.Set(1, "a");
    mails.Set(2, "b");
    std::vector<int> removed;
    const auto watch = mails.OnRemoved.Subscribe([&removed](int key) { removed.push_back(key); });
    // Key 2 goes although its value differs from the stored one, and the absent key 5 raises no
    // notice.
    Remove(mails, std::map<int, std::string>{{2, "other"}, {5, "absent"}});
    EXPECT_THAT(mails.Entries(), ElementsAre(Pair(1, "a")));
    EXPECT_THAT(removed, ElementsAre(2));

    EXPECT_EQ(Sum(std::vector<BigWrapper>{}), 0);
    EXPECT_EQ(Sum(std::vector<BigWrapper>{2, 5}), 7);
}

TEST(EnumerableUtilsTest, KeysFollowTheReferenceThroughTheirCallbacks) {
    const std::map<int, char> rows{{2, 'x'}, {4, 'y'}};
    const auto fillAsSaved = [](ReactiveMap<int, char>& map) {
        for (const auto& [key, value] : {std::pair{1, 'a'}, {2, 'b'}, {3, 'c'}}) map.Set(key, value);
    };

    ReactiveMap<int, char> made;
    fillAsSaved(made);
    std::vector<std::pair<int, char>> asked;
    // The callback is asked about key 2 as well, but its answer is dropped and the saved 'b'
    // stays. For the missing key 4 the answer is stored: 'y' + 1 is 'z'.
    ExceptWithout(made, rows, [&asked](int key, char row) {
        asked.emplace_back(key, row);
        return static_cast<char>(row + 1);
    });
    EXPECT_THAT(made.Entries(), ElementsAre(Pair(2, 'b'), Pair(4, 'z')));
    EXPECT_THAT(asked, ElementsAre(Pair(2, 'x'), Pair(4, 'y')));

    ReactiveMap<int, char> offered;
    fillAsSaved(offered);
    std::vector<std::string> calls;
    const auto watch = offered.OnRemoved.Subscribe([&calls](int key) { calls.push_back(fmt::format("-{}", key)); });
    // The recorded signs are = for a key in both, - for a removed one and + for a missing one.
    // Kept keys are reported first, then removals from the last entry to the first, then missing
    // keys.
    ExceptWithout(
        offered, rows,
        [&calls](int key, char value, char row) { calls.push_back(fmt::format("={}{}{}", key, value, row)); },
        [&calls](int key, char row) { calls.push_back(fmt::format("+{}{}", key, row)); });
    EXPECT_THAT(calls, ElementsAre("=2bx", "-3", "-1", "+4y"));
    // The callback is to add the entry; here it did not.
    EXPECT_THAT(offered.Entries(), ElementsAre(Pair(2, 'b')));

    // Callbacks left out: the keys in both are kept and the missing ones stay missing.
    ReactiveMap<int, char> bare;
    fillAsSaved(bare);
    // An empty std::function and a plain nullptr both count as a callback left out; calling the
    // empty function would throw.
    ExceptWithout(bare, rows, std::function<void(int, char, char)>(), std::function<void(int, char)>());
    EXPECT_THAT(bare.Entries(), ElementsAre(Pair(2, 'b')));
    fillAsSaved(bare);
    ExceptWithout(bare, rows, nullptr, nullptr);
    EXPECT_THAT(bare.Entries(), ElementsAre(Pair(2, 'b')));
}

TEST(EnumerableUtilsTest, KeysFollowTheReference) {
    ReactiveMap<int, bool> flags;
    for (const int key : {1, 2, 3}) flags.Set(key, true);
    std::vector<int> removed;
    const auto watch = flags.OnRemoved.Subscribe([&removed](int key) { removed.push_back(key); });
    // Without callbacks the missing key 4 is added with the default value of its type, here false.
    ExceptWithout(flags, std::map<int, char>{{2, 'x'}, {4, 'y'}});
    EXPECT_THAT(flags.Entries(), ElementsAre(Pair(2, true), Pair(4, false)));
    EXPECT_THAT(removed, ElementsAre(3, 1));
}

TEST(RandomUtilsTest, ChoosesDifferentElements) {
    const std::vector all{1, 2, 3};
    // Asking for more than there is gives all elements once, in any order, and a negative count
    // gives none. A single pick has no such fallback, so an empty collection throws.
    EXPECT_THAT(RandomUtils::RandomElements(all, 9), testing::UnorderedElementsAreArray(all));
    EXPECT_EQ(RandomUtils::RandomElements(all, 2).size(), 2U);
    EXPECT_TRUE(RandomUtils::RandomElements(all, -1).empty());
    EXPECT_THROW(RandomUtils::RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(LthEntryTest, ArgumentsBecomeTheirPlainText) {
    // The std::uint8_t must print as the number 65, not as the letter A. Floats keep at most seven
    // significant digits, and very large or small ones switch to an exponent.
    const auto entry = LthEntry::New(1, BigWrapper(1234), std::uint8_t{65}, 1 / 3.0f, 12345678.0f, 0.00001f, "x");
    EXPECT_THAT(entry.Arguments(), ElementsAre("1234", "65", "0.3333333", "1.234568E+07", "1E-05", "x"));
    // A text argument is the entry's own, however short-lived the caller's was.
    const auto named = LthEntry::New(2, std::string("a name that outlives nothing").c_str());
    EXPECT_THAT(named.Arguments(), ElementsAre("a name that outlives nothing"));
    // Entries compare by their text, so one made from a C string equals one made from a
    // std::string.
    EXPECT_EQ(named, LthEntry::New(2, std::string("a name that outlives nothing")));
}

TEST(DebugUtilsTest, LinesNameTheMethodAroundTheCall) {
    // Namespaces, template arguments and return types are dropped. A plain method is named with
    // its innermost class, a free function leaves the class empty, and a lambda takes the name of
    // the method around it. An empty signature leaves out the whole bracket.
    const std::pair<const char*, const char*> cases[] = {
        {"std::function<void ()> lf::Shop<int>::Buy(int) const", "] [Shop.Buy] hi"},
        {"auto lf::(anonymous namespace)::Shop::Buy()::(anonymous class)::operator()() const", "] [Shop.Buy] hi"},
        {"const char *lf::Buy()", "] [.Buy] hi"},
        {"void lf::Shop::Basket::Fill(int)", "] [Basket.Fill] hi"},
        {"auto lf::Shop::Basket::Fill(int)::(anonymous class)::operator()() const", "] [Shop.Fill] hi"},
        {"auto lf::detail::WriteWhenQuiet(std::string)::(anonymous class)::operator()() const",
         "] [.WriteWhenQuiet] hi"},
        {"void lf::DebugUtils::Log(std::string_view)", "] [DebugUtils.Log] hi"},
        {"OrderedMap<Key, Record> lf::SaveUtils::CreateTempDictionaryRef(const ReactiveMap<Key, Record> &) [Key = int, "
         "Record = std::shared_ptr<lf::(anonymous namespace)::Altar>]",
         "] [SaveUtils.CreateTempDictionaryRef] hi"},
        {"", "] hi"},
    };
    for (const auto& [signature, ending] : cases) {
        // The first six characters are the opening bracket and the five-digit number, which
        // depends on how many lines came before, so they are cut off.
        EXPECT_EQ(DebugUtils::NumberedLine("hi", signature).substr(6), ending);
    }
    EXPECT_EQ(DebugUtils::ListText("xs", std::vector{1, 2}), "xs [ 1, 2 ]");
    EXPECT_THROW(DebugUtils::Panic("no"), PanicException);
}

TEST(DebugUtilsTest, ACustomLineCountsAndWritesItsNumberUnpadded) {
    const Engine engine;
    std::vector<std::string> lines;
    const Subscription listening = Log::Subscribe([&](ELogLevel, std::string_view line) { lines.emplace_back(line); });
    // These calls take the numbers 0 to 9, so the next line is number 10. That holds only if
    // counting starts at 0 with this engine.
    for (int each = 0; each < 10; ++each) (void)DebugUtils::NumberedLine("before", "");
    DebugUtils::CustomLog("custom");
    DebugUtils::CustomLog("again");
    if constexpr (build::IsDev) {
        EXPECT_THAT(lines, ElementsAre("<color=yellow>[10] custom</color>", "<color=yellow>[11] again</color>"));
        EXPECT_EQ(DebugUtils::NumberedLine("after", ""), "[00012] after");
    } else {
        // Outside a developer build the custom line is not written and takes no number.
        EXPECT_THAT(lines, testing::IsEmpty());
        EXPECT_EQ(DebugUtils::NumberedLine("after", ""), "[00010] after");
    }
}

TEST(SmallHelpersTest, AChanceRollKeepsItsOdds) {
    // At 0.25 the expected count is 1000 with a standard deviation of about 27, so 120 leaves more
    // than four deviations. Chances 0 and 1 must be exact, hence no spread.
    for (const auto& [chance, expected, spread] : {std::tuple{0.f, 0, 0}, {0.25f, 1000, 120}, {1.f, 4000, 0}}) {
        int hits = 0;
        for (int i = 0; i < 4000; ++i) hits += Utils::GetThisChanceResult(chance);
        EXPECT_NEAR(hits, expected, spread);
    }
}

TEST(SmallHelpersTest, ADeepCopyClonesRecordsAndDropsNulls) {
    struct Record {
        std::shared_ptr<Record> Clone() const { return std::make_shared<Record>(*this); }
        int Level = 0;
    };
    const std::map<int, std::shared_ptr<Record>> records{{1, std::make_shared<Record>(5)}, {2, nullptr}};
    const auto copy = Utils::DeepCopy(records);
    // Changing the original after the copy shows whether the two share a record; the copy must
    // still say 5. The null under key 2 is left out, so one entry remains.
    records.at(1)->Level = 6;
    EXPECT_EQ(copy.size(), 1U);
    EXPECT_EQ(copy.at(1)->Level, 5);
}

TEST(SmallHelpersTest, TimeTextsAndWrappingCounters) {
    // 26 hours become one day and two hours, zero minutes are skipped and the 900 ms are cut off,
    // not rounded. In a negative time each printed part carries its own minus.
    EXPECT_EQ(TimeStringUtils::ToTimeString(26h + 5s + 900ms), "1일2시간5초");
    EXPECT_EQ(TimeStringUtils::ToTimeString(-26h), "-1일-2시간");

    Counter16FromOne counter;
    counter.Set(INT16_MAX);
    counter.Increase();
    EXPECT_EQ(counter.Current(), INT16_MIN);

    // The owner moves the counter on through its interface; a reader sees each step.
    Counter32FromOne waves;
    ICounterFromOne<int>& owner = waves;
    const IReadOnlyCounterFromOne<int>& reader = waves;
    EXPECT_EQ(reader.Current(), Counter32FromOne::START_INDEX);
    owner.Increase();
    owner.Increase();
    EXPECT_EQ(reader.Current(), 3);
    owner.Reset();
    EXPECT_EQ(reader.Current(), 1);
    // Set takes a value below the start index as it is; only Reset goes back to 1.
    owner.Set(0);
    EXPECT_EQ(reader.Current(), 0);
}

}  // namespace
}  // namespace lf
