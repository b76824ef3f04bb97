/*
 * Checks how texts are found, filled in and shown in the player's language, from the bare pattern
 * filler up to labels loaded from a layout. The manager is reached through static calls, so its
 * tests need a live Engine: the plain ones build their own, and the label tests share one through
 * a fixture. Assets, device locale and data folder are set up first, because the first question
 * about the language already settles it.
 */
#include <gmock/gmock.h>

#include "app/localization/composite_format.h"
#include "app/localization/localization_manager.h"
#include "app/localization/localization_text_helper.h"
#include "data/tables/database_manager.h"
#include "engine/canvas/elements.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/platform/device.h"

namespace lf {
namespace {

// The asserts expect this key to read "Notice" in English, "Aviso" in Spanish and "알림" in Korean.
constexpr int Notice = 1100009;
// Its English text is the pattern "{0}/{1}", so it needs two arguments to be filled.
constexpr int OutOf = 10017;

TEST(CompositeFormatTest, FillsPadsAndRefuses) {
    const std::vector<std::string> arguments{"a", "한글"};
    // Doubled braces stand for one, so "{{{0}}}" is a brace, slot 0 and a brace. A width counts
    // characters, not bytes: "{1,4}" puts two spaces before the two syllables, and a negative
    // width pads on the right. A width below the text's length cuts nothing, and a malformed
    // pattern or an index past the last argument gives nullopt.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"{1}{0}{1}", "한글a한글"}, {"{{{0}}}", "{a}"},     {"[{1,4}|{0,-3:N0}]", "[  한글|a  ]"},
        {"{1,1}", "한글"},          {"{2}", std::nullopt},  {"{0", std::nullopt},
        {"a}", std::nullopt},       {"{}", std::nullopt},   {"{0,}", std::nullopt},
        {"{-1}", std::nullopt},     {"{0x}", std::nullopt},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(CompositeFormat(pattern, arguments), expected) << pattern;
}

TEST(LocalizationTest, FirstStartFollowsTheDevice) {
    // "kok_IN" starts with the letters of Korean's code but is another language, so comparing two
    // letters would fail here.
    const std::pair<const char*, int> cases[] = {
        {"ja_JP", languages::Japanese},           {"zh_CN", languages::Chinese}, {"es_MX", languages::Spanish},
        {"zh_TW", languages::ChineseTraditional}, {"fr_FR", languages::English}, {"kok_IN", languages::English},
    };
    for (const auto& [locale, language] : cases) {
        // A new engine makes every round a first start, and the locale has to be set before
        // Language() is first asked.
        Engine engine;
        Device::Get().Locale = locale;
        EXPECT_EQ(LocalizationManager::Language(), language) << locale;
    }
}

TEST(LocalizationTest, ChoiceSurvivesARestartAndBeatsTheDevice) {
    // The folder outlives both engines, and the inner block ends the first before the second opens
    // the same data.
    const TemporaryFolder folder;
    {
        Engine engine({.DataFolder = folder.Path()});
        LocalizationManager::SetLanguage(languages::Spanish);
    }
    Engine engine({.DataFolder = folder.Path()});
    Device::Get().Locale = "ko_KR";
    EXPECT_EQ(ToLocalizeString(Notice), "Aviso");
}

TEST(LocalizationTest, TheTextsAreLookedForUntilFoundAndThenKept) {
    Engine engine;
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& path : Assets::List("texts")) {
        files.emplace_back(path, Assets::Read(path));
        Assets::Remove(path);
    }
    EXPECT_EQ(LocalizationManager::Table(), nullptr);
    EXPECT_FALSE(LocalizationManager::HasKey(Notice));
    EXPECT_EQ(LocalizationManager::Language(), languages::English);

    // Putting the files back is enough, since a failed search is not remembered: the next Table()
    // call looks again, and later calls return the same pointer.
    for (auto& [path, content] : files) Assets::Substitute(path, std::move(content));
    const LocalizationTable* found = LocalizationManager::Table();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(ToLocalizeString(Notice), "Notice");
    EXPECT_EQ(LocalizationManager::Table(), found);
    EXPECT_NE(DatabaseManager::Instance().GetTable<LocalizationTable>(), found)
        << "the manager keeps a copy of its own";
}

class LocalizedLabelTest : public testing::Test {
protected:
    LocalizationTextHelper& MakeLabel() {
        // The component is registered before the layout is loaded, and the key in the layout's
        // text must stay equal to Notice. Calling this again gives a further, separate label.
        ComponentRegistry::Get().Add<LocalizationTextHelper>();
        Assets::Substitute("layouts/test/Notice.qml", "import QtQuick\nimport Engine\nLabel { textKey: 1100009 }");
        return Require<LocalizationTextHelper>(Layouts::Load("test/Notice"));
    }

    Engine engine;
};

TEST_F(LocalizedLabelTest, FollowsTheLanguageWhileShownAndCatchesUpAfterwards) {
    auto& shown = MakeLabel();
    auto& hidden = MakeLabel();
    auto& plain = MakeLabel();
    hidden.Object().Hide();
    // Typed text carries no key, so a change of language has nothing to look up for it.
    plain.Apply(LthEntry::New("as typed"));

    LocalizationManager::SetLanguage(languages::Korean);
    EXPECT_EQ(shown.Text(), "알림");
    EXPECT_EQ(hidden.Text(), "Notice");
    EXPECT_EQ(plain.Text(), "as typed");
    hidden.Object().Show();
    EXPECT_EQ(hidden.Text(), "알림");
}

TEST_F(LocalizedLabelTest, ALabelHiddenDuringTheChangeStillHearsThatOneChange) {
    (void)LocalizationManager::Language();  // The first use chooses the language, which is a change too.
    LocalizationTextHelper* hiddenMidway = nullptr;
    int lateCalls = 0;
    Scope watcher;
    Scope late;
    // The watcher subscribes before the label exists, to hide it while the change is still being
    // announced. It uses hiddenMidway, which is null until the label is made, so no change may be
    // announced before then.
    watcher.Observe(LocalizationManager::LocalizationChanged(), [&] {
        hiddenMidway->Object().Hide();
        late.Observe(LocalizationManager::LocalizationChanged(), [&] { ++lateCalls; });
    });
    hiddenMidway = &MakeLabel();

    LocalizationManager::SetLanguage(languages::Korean);
    EXPECT_EQ(hiddenMidway->Text(), "알림");
    EXPECT_EQ(lateCalls, 0);
    // Without this the next change would run the watcher again and add a second late listener. The
    // label is hidden by now and stays Korean, while the late listener hears its first change.
    watcher.Clear();
    LocalizationManager::SetLanguage(languages::Spanish);
    EXPECT_EQ(hiddenMidway->Text(), "알림");
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(LocalizedLabelTest, ACopyTakesTheTextKeyAndArgumentsAndFollowsTheLanguage) {
    auto& source = MakeLabel();
    auto& plain = MakeLabel();
    auto& target = MakeLabel();
    plain.Apply(LthEntry::New("as typed"));
    plain.CopyTo(target);
    // Copying typed text also hands over the lack of a key, so the target forgets the one from its
    // layout.
    EXPECT_EQ(std::tuple(target.Text(), target.Key()), std::tuple("as typed", LthEntry::NoKey));

    source.SetLocalizeID(OutOf, 3, 4);
    source.CopyTo(target);
    EXPECT_EQ(std::tuple(target.Text(), target.Key()), std::tuple("3/4", OutOf));
    LocalizationManager::SetLanguage(languages::Korean);
    EXPECT_EQ(target.Text(), source.Text());
}

TEST_F(LocalizedLabelTest, FormatsAndNamesWhatIsWrong) {
    auto& label = MakeLabel();
    label.SetLocalizeID(OutOf, 3, 0.5f);
    EXPECT_EQ(label.Text(), "3/0.5");
    label.SetLocalizeID(OutOf);
    EXPECT_EQ(label.Text(), "{0}/{1}");
    // One argument for a pattern with two slots leaves {1} unfilled, and the label then shows the
    // key at fault.
    label.SetFormat(1);
    EXPECT_EQ(label.Text(), "BadFormat: 10017");
    // An unknown key both throws and leaves its number on the label.
    EXPECT_THROW(label.SetLocalizeID(-7), std::invalid_argument);
    EXPECT_EQ(label.Text(), "BadKey: -7");
}

}  // namespace
}  // namespace lf
