/*
 * Operates the developer console as a user would, by tapping its tools and typing commands, and
 * checks the effect on inventory, spawner, cosmetics and stages. The setup opens the console for
 * each fixture test, and in a release build it skips them after checking that the button is
 * absent. The last test needs no game and calls the argument parser directly.
 */
#include "battle/spawning/spawner_system.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "game/console/backend_commands.h"
#include "growth/cosmetics/character_adorn_system.h"
#include "growth/inventory/inventory_system.h"
#include "journeys/battle_journey.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;

class Console : public Journey {
protected:
    // The console is asked for in the options with which the journey is built, before the start
    // script runs.
    Console() : Journey({.Game = {.ShowsConsole = true}}) {}

    void SetUp() override {
        Script("start");
        ASSERT_EQ(IsVisible("Button_Console"), build::IsDev);
        // A skip in SetUp also keeps the test body from running, so the bodies may count on an
        // open console.
        if (!build::IsDev) GTEST_SKIP() << "A release build has no console";
        Tap("Button_Console");
    }
    void Fill(std::string_view field, std::string_view text) {
        Tap(field);
        // Typing adds to what the field holds, so the old text is cleared first, after the tap
        // that selects the field.
        Find(field).RequireComponent<TextField>().SetText("");
        Type(text);
    }
    static BigWrapper Held(int key) { return InventorySystem::Instance().GetItem(key).Quantity().Value(); }
};

TEST_F(Console, CheatsActOnTheSystemsAndRefuseBadNumbers) {
    // Time stands still so that the fight cannot add gold or monsters between a reading and its
    // check. It is set going again at the end.
    Time::SetTimeScale(0);
    const BigWrapper gold = Held(item_keys::Gold);
    Script("tap ConsoleTools/Gold/Run\ntap ConsoleTools/Gold/Multiply");
    // Run adds 100000 and Multiply then doubles the sum: 500 would become 201000.
    EXPECT_EQ(Held(item_keys::Gold), (gold + 100000) * 2);

    // The stones' factor is not cut to a whole number, but the stones come whole: 3 x 2.7 is 8.
    BaseItem& stones = InventorySystem::Instance().GetItem(item_keys::EnchantStone);
    // Adds the difference, which may be negative, so exactly 3 stones are held whatever was there
    // before.
    stones.Add(3 - stones.Quantity().Value());
    Find("ConsoleTools/Stones/Factor").RequireComponent<Slider>().SetValue(2.7f);
    Tap("ConsoleTools/Stones/Multiply");
    EXPECT_EQ(Held(item_keys::EnchantStone), 8);

    Fill("ConsoleTools/Item/Key", "12");
    Tap("ConsoleTools/Item/Run");
    EXPECT_EQ(Held(12), 1);
    Fill("ConsoleTools/Item/Input", "0");
    Tap("ConsoleTools/Item/Run");
    EXPECT_THAT(TextOf("ConsoleTools/Result"), HasSubstr("잘못된 아이템 개수"));

    const auto monsters = SpawnerSystem::Instance().Monsters().size();
    Script("tap ConsoleTools/Monsters/Run\nwait 1");
    EXPECT_EQ(SpawnerSystem::Instance().Monsters().size(), monsters + 1);
    Script("tap RemoveMonsters\nwait 1");
    EXPECT_EQ(SpawnerSystem::Instance().Monsters().size(), monsters);
    Time::SetTimeScale(1);
}

TEST_F(Console, TheHeroCanWearEveryWingAndAvatarOnOffer) {
    const EventLog<CharacterAdornSystem::OnWingChanged> wings;
    const EventLog<CharacterAdornSystem::OnAvatarChanged> avatars;
    const auto tryOn = [this](const std::string& row, int count) {
        // Puts on the piece the row shows and then moves to the next, so the count decides how far
        // down the list it goes.
        for (int i = 0; i < count; ++i) Script("tap " + row + "/Run\nwait 0.2\ntap " + row + "/Next");
    };
    tryOn("ConsoleTools/Wing", 4);
    tryOn("ConsoleTools/Avatar", 16);
    // The size is asserted first, because back() on an empty log is undefined.
    ASSERT_EQ(wings.size(), 4);
    EXPECT_EQ(wings.back().WingName, "flame");
    ASSERT_EQ(avatars.size(), 16);
    EXPECT_EQ(avatars.front().AvatarName, "Fumiko");
    EXPECT_EQ(avatars.back().AvatarName, "Tsuyu");
}

TEST_F(Console, ItsSwitchShowsAndHidesTheDamageMeter) {
    for (const bool isOn : {true, false}) {
        Tap("ConsoleTools/DamageMeter");
        EXPECT_EQ(IsVisible("DamageMeterView"), isOn);
    }
}

TEST_F(Console, TypedCommandsParseTheirArguments) {
    Tap("Toggle_Log");
    // The first line sets the best stage to 207. The next two have a stage out of range and a word
    // for a number, and must leave it there; 1 9 then jumps to stage 109.
    for (const char* line : {"stage_set_best 2 7\n", "stage_set_best 2 51\n", "stage_set_best 2 x\n",
                             "stage_set_now 1 9\n", "sd_sign_in nobody secret\n"}) {
        Fill("ConsoleTools/Command", line);
    }
    WaitUntil([] { return StageSystem::Instance().CurrentStageKey.Value() == 109; }, "the jump");
    Wait(1);
    EXPECT_EQ(StageRewardSystem::Instance().BestStage().Value(), 207);
    // The sign-in has to be logged as ended, but the password typed with it may not appear among
    // the lines.
    EXPECT_THAT(TextOf("ConsoleTools/Lines"), testing::AllOf(HasSubstr("not a number"), HasSubstr("END sd_sign_in"),
                                                             testing::Not(HasSubstr("secret"))));
}

TEST(ScriptArguments, AreTypedByTheirPrefix) {
    // The prefix is read in either case and turns 3 into a number, a bare word stays text, and the
    // pair marked date is left out with its name.
    EXPECT_EQ(ParseScriptArguments({"count", "INT|3", "name", "abc", "when", "date|1"}),
              (nlohmann::json{{"count", 3}, {"name", "abc"}}));
    // In turn: a name without a value, a float that is no number, a byte above 255 and a name
    // given twice.
    for (const ConsoleCommands::Rest& bad :
         {ConsoleCommands::Rest{"a"}, {"a", "float|x"}, {"a", "byte|256"}, {"a", "1", "a", "2"}}) {
        EXPECT_THROW(ParseScriptArguments(bad), std::invalid_argument);
    }
}

}  // namespace
}  // namespace lf::playtest
