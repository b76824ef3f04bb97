/*
 * Plays chat and the leaderboard through the interface, using short text scripts put together from
 * the constants and helpers below. OtherPlayer speaks or posts scores as somebody else, and
 * Intercept watches requests or answers them in the server's place, which is how failures are
 * staged. Results are read back as the text on screen, with a view's parts joined by " | ". The
 * last test starts a server and two games, one of them in a child process, and lets them meet.
 */
#include <fmt/format.h>

#include "battle/stage/stage_reward_system.h"
#include "content/chat/chat_system.h"
#include "contracts/dungeon_events.h"
#include "data/tables/banword_table.h"
#include "data/tables/database_manager.h"
#include "engine/canvas/scroll_area.h"
#include "engine/platform/application.h"
#include "journeys/battle_journey.h"
#include "journeys/intercept.h"
#include "online/client_manager.h"
#include "playtest/child_program.h"
#include "playtest/other_player.h"
#include "support/server_process.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char Lines[] = "ChatPopupView/List";
// Script pieces end in a newline so that they can be joined. Two of these arrays can't be added to
// each other, which is why some calls wrap the first part in std::string.
constexpr char OpenChat[] = "tap Button_Chat\nuntil ChatPopupView\n";
constexpr char OpenRanking[] = "tap Button_Menu\ntap Button_Ranking\nwait 1\n";

// Leaves the line in the field unsent. Saying adds the tap that sends it.
std::string Typing(const std::string& line) { return "tap ChatPopupView/InputField\ntype " + line + "\n"; }
std::string Saying(const std::string& line) { return Typing(line) + "tap Button_Send\nwait 2\n"; }

using Chat = BattleJourney;
using Leaderboard = BattleJourney;

// For journeys in which a failed request, which the game logs, is the point.
class TroubledSocial : public BattleJourney {
    // Replaces the base class's TearDown, so nothing it does runs for these tests. One that cares
    // how many errors were logged has to count them itself, as the join test does.
    void TearDown() override {}
};

TEST_F(Chat, ALineIsSentOnceMaskedAndOnlyWhenFinished) {
    const EventLog<ChatSystem::OnReceiveMessage> received;
    // The second tap on the send button finds an empty field and must send nothing.
    Script(OpenChat + Saying("oh BULLshit") + "tap Button_Send\n" + Typing("by the key"));
    Type("\n");
    // Left in the field when the popup is closed, so it must not go out. Two messages remain: the
    // one sent by button and the one sent by the newline.
    Type("half a thou");
    Script("back\nwait 2");

    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(TextOf("ShortChatView"), "[Wick] | by the key");
    Script(OpenChat);
    // The masked word has eight letters in mixed case and becomes eight asterisks.
    EXPECT_EQ(TextOf("MyMessage[0]"), "Wick | oh ********");
    EXPECT_FALSE(IsVisible("OtherMessage"));
    // Ends the test with a line still being typed, so the game also shuts down in that state.
    Script(Typing("ght, and the game is closed"));
}

TEST_F(Chat, OthersAreShownLiterallyAndTheLastThirtyLinesOutlastTheScene) {
    const OtherPlayer ember("Ember");
    // Said before this game has joined, so the list must still be empty when the chat opens.
    ember.Say("before the join");
    Script(OpenChat);
    EXPECT_EQ(TextOf(Lines), "");

    std::string lastThirty;
    for (int line = 1; line <= 30; ++line) {
        ember.Say(fmt::format("line {}", line));
        if (line > 1) lastThirty += fmt::format("Ember | line {} | ", line);
    }
    ember.Say("<color=red>fuck</color><br>");
    lastThirty += "Ember | <color=red>****</color><br>";
    Wait(2);
    EXPECT_EQ(TextOf(Lines), lastThirty);

    TriggerEvent(dungeon_events::OnRequestStartDungeon{100001});
    // The active scene can change before its loading is done, so both are awaited.
    WaitUntil([] { return scene_names::IsDungeon(Scenes::ActiveName()) && StartupState::IsLoadCompleted(); }, "it");
    Wait(1);
    EXPECT_EQ(TextOf("ShortChatView"), "[Ember] | <color=red>****</color><br>");
    Script(OpenChat);
    EXPECT_EQ(TextOf(Lines), lastThirty);
    ember.Say("still here");
    Wait(2);
    EXPECT_NEAR(Find(Lines).RequireComponent<ScrollArea>().VerticalNormalizedPosition(), 0, 0.001);
    // Only the end is compared, because the new line pushes the oldest one out.
    EXPECT_THAT(TextOf(Lines), testing::EndsWith("<br> | Ember | still here"));
}

TEST(BannedWords, SpareEverydayWordsAndNames) {
    const Engine engine;
    // Harmless words in several languages that a careless search for shorter banned ones could
    // trip over. A match here would mean ordinary talk gets masked.
    for (const char* text : {"class assassin passive hello cocktail Yoshito", "computadora disputa reputación",
                             "시발점 새끼 고양이", "死ねない ファックス", "其他 操作 干杯"}) {
        EXPECT_THAT(Table<BanwordDataTable>().BanWordsTree.MatchAllIgnoreCase(text), testing::IsEmpty()) << text;
    }
}

TEST_F(TroubledSocial, AFailedJoinIsRetriedAtTheNextTap) {
    // The count sits behind a shared pointer, so copies of the callback share it. Only joins raise
    // it, as && stops at other requests; the first is answered with "down" and the rest go through
    // to the server.
    Intercept([joins = std::make_shared<int>()](const std::string& request) -> std::optional<std::string> {
        if (request.contains("chat.join") && ++*joins == 1) return "down";
        return std::nullopt;
    });
    // OpenChat can't be used here, since it waits for a popup that this first tap must not open.
    Script("tap Button_Chat\nwait 2");
    EXPECT_EQ(TextOf("ShortChatView"), "Chatting Loading...");
    EXPECT_FALSE(IsVisible("ChatPopupView"));

    Script(OpenChat + Saying("at last"));
    EXPECT_EQ(TextOf(Lines), "Wick | at last");
    // Exactly the one failed join, so the retry itself logged nothing.
    EXPECT_EQ(Errors().size(), 1U);
}

TEST_F(Leaderboard, ListsTheBestAndReloadsOnceAMinute) {
    // Wick needs a stage of his own beyond 101, which is 1-1, before the ranking is opened.
    WaitUntil([] { return StageRewardSystem::Instance().BestStage().Value() > 101; }, "a new best stage", 120);
    // A score is the chapter times 100 plus the stage: 1203 reads as 12-3 and 950 as 9-50. Moth
    // posts no level, which shows as a dash.
    OtherPlayer("Ember").PostScore(1203, "77");
    OtherPlayer("Moth").PostScore(950);
    Script(OpenRanking);
    EXPECT_EQ(TextOf("RankingView/Card[0]"), "Ember | Lv.77 | Stage 12-3");
    EXPECT_EQ(TextOf("RankingView/Card[1]"), "Moth | Lv.- | Stage 9-50");
    EXPECT_THAT(TextOf("RankingView/Card[2]"), HasSubstr("Wick"));

    OtherPlayer("Tallow").PostScore(2001);
    // Reopened within the minute, so the list fetched earlier is shown and Tallow's 2001 is not in
    // it yet.
    Script(std::string("back\n") + OpenRanking);
    EXPECT_THAT(TextOf("RankingView"), Not(HasSubstr("Tallow")));
    Script(std::string("back\nwait 60\n") + OpenRanking);
    EXPECT_THAT(TextOf("RankingView/Card[0]"), HasSubstr("Tallow"));
    // Tallow, Ember and Moth are now ahead, which puts Wick fourth.
    EXPECT_THAT(TextOf("MyCard"), testing::StartsWith("4 | Wick"));
}

TEST_F(Leaderboard, WhetherBestStagesArePostedIsDecidedAsTheSaveIsBound) {
    const auto posts = std::make_shared<int>();
    Intercept([posts](const std::string& request) -> std::optional<std::string> {
        if (request.contains("leaderboard.post")) ++*posts;
        return std::nullopt;
    });
    // Changed only after the scene has begun. The post below must still go out, because the choice
    // was made when the save was bound.
    ClientManager::Instance().UgsService().LoginType = ELoginType::Guest;
    StageRewardSystem::Instance().SetBestStage(150);
    Wait(1);
    EXPECT_EQ(*posts, 1) << "signed in when the scene began";
}

TEST_F(TroubledSocial, TheLeaderboardDrawsAServersNamesLiterallyAndSurvivesItsFailure) {
    // The order of the checks matters: the player's own entry fails from the start, unrelated
    // requests pass untouched, and only list loads reach the counter. The first load gets the
    // reply below and later ones fail.
    Intercept([loads = std::make_shared<int>()](const std::string& request) -> std::optional<std::string> {
        if (request.contains("leaderboard.own")) return "down";
        if (!request.contains("leaderboard.tier")) return std::nullopt;
        if (++*loads > 1) return "down";
        // Ranks count from zero, so rank 50 is the fifty-first place. That entry is absent from
        // the expected list, although its score equals the first one's.
        return R"({"result": [{"playerName": "<b>Eve</b>", "score": 101, "rank": 0},
                              {"playerName": "Wanderer#1a2b", "score": 102, "rank": 1},
                              {"playerName": "Beyond", "score": 101, "rank": 50}]})";
    });
    Script(OpenRanking);
    // A player who never chose a name is known by the one the server made up, tag and all.
    EXPECT_EQ(TextOf("RankingView/List"), "<b>Eve</b> | Lv.- | Stage 1-1 | Wanderer#1a2b | Lv.- | Stage 1-2");
    // Nothing cleared yet.
    EXPECT_EQ(TextOf("MyCard"), "- | Wick | Lv.1 | Stage 0-0");
    // After a minute the list is fetched again and this time fails, which must leave it empty
    // instead of showing the old entries.
    Script(std::string("back\nwait 60\n") + OpenRanking);
    EXPECT_EQ(TextOf("RankingView/List"), "");
    EXPECT_THAT(TextOf("MyCard"), testing::StartsWith("- | Wick"));
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST(TwoGamesOnOneServer, ChatAndSeeEachOtherOnTheLeaderboard) {
    // Declared before the server, so it is destroyed after it and the database's folder outlives
    // the process using it.
    const TemporaryFolder serverFolder;
    const ServerProcess server(serverFolder.Path() / "server.sqlite");
    // In another process, since this one holds only one game at a time.
    ChildProgram bob("playtest", {"run", "--server", server.Url(), "--seed", "2", "-"});
    // The script must be empty or end in a newline, or the text command would run into its last
    // line. If the child has ended, the fallback sentence fails the comparison and says why.
    const auto bobReads = [&bob](const std::string& script, const std::string& path) {
        bob.WriteLine(script + "text " + path);
        return bob.ReadLine().value_or("Bob's game has ended");
    };
    // Each plays long enough to clear a stage.
    bob.WriteLine("start Bob\nwait 45");
    // Writing to Bob's game does not wait for it to finish, so the two 45-second waits can
    // overlap.
    Driver ann({.Game = {.ServerUrl = server.Url()}});
    // Ann's chat is opened before Bob speaks, since lines said before a join are not shown.
    RunScript(ann, std::string("start Ann\nwait 45\n") + OpenChat);

    EXPECT_EQ(bobReads(OpenChat + Saying("Hello, Ann"), Lines), "Bob | Hello, Ann");
    RunScript(ann, Saying("Hello, Bob"));
    EXPECT_EQ(ann.TextOf("OtherMessage"), "Bob | Hello, Ann");
    EXPECT_EQ(ann.TextOf("MyMessage"), "Ann | Hello, Bob");
    EXPECT_EQ(bobReads("wait 2\n", "OtherMessage"), "Ann | Hello, Bob");

    // The levels are left open, because they depend on how far each game got.
    const auto listsBoth = testing::AllOf(HasSubstr("Ann | Lv."), HasSubstr("Bob | Lv."));
    EXPECT_THAT(bobReads(std::string("back\n") + OpenRanking, "RankingView/List"), listsBoth);
    RunScript(ann, std::string("back\n") + OpenRanking);
    EXPECT_THAT(ann.TextOf("RankingView/List"), listsBoth);
    EXPECT_THAT(ann.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace lf::playtest
