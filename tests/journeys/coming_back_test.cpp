/*
 * Checks what a player finds on returning after hours or days: daily payouts, attendance books,
 * mail, passes, milestones and guide quests. The fixture moves the clock, with or without a
 * restart, then claims through the real buttons and counts the events that come of it. Those
 * counts form one comparable value, so a visit is checked by a single assertion that also catches
 * payments nobody expected. Most helpers start from the bare field and return to it, because the
 * paths they tap begin there.
 */
#include <algorithm>

#include <fmt/format.h>

#include "battle/stage/stage_reward_system.h"
#include "content/attendance/attendance_system.h"
#include "content/events/bingo_event_system.h"
#include "content/events/roulette_system.h"
#include "content/mail/mail_system.h"
#include "content/missions/mission_system.h"
#include "content/passes/pass_system.h"
#include "contracts/reward_events.h"
#include "contracts/spawner_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/pass_table.h"
#include "data/tables/quest_tables.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/scenes.h"
#include "journeys/battle_journey.h"
#include "ui/content/mail/mail_tab.h"
#include "ui/content/milestones/ranking_popup.h"
#include "ui/content/passes/pass_tab.h"
#include "ui/framework/red_dots/red_dot_system.h"
#include "ui/framework/screens/backable_button_helper.h"

namespace lf::playtest {
namespace {

using Grants = EventLog<inventory_events::OnRequestAddItem>;
using testing::HasSubstr;

constexpr char Rewards[] = "UniversalRewardResultTabView";
constexpr char Book[] = "AttendanceBookTabView";
constexpr double Day = 24 * 3600;

// How many times each thing that comes by the day has paid.
struct Payouts {
    // The zero defaults matter: an expectation names just what should pay, and whatever it leaves
    // out must have paid nothing.
    int Mission = 0;
    int MonthlyBook = 0;
    int NewPlayerBook = 0;
    int MidnightMail = 0;
    int NoonMail = 0;
    int ShopGift = 0;
    int Bingo = 0;
    int Roulette = 0;

    bool operator==(const Payouts&) const = default;
    // GoogleTest finds this function by its name and uses it to print a failed comparison, so the
    // message names the counts.
    friend void PrintTo(const Payouts& paid, std::ostream* out) {
        *out << fmt::format("mission {}, books {} {}, mails {} {}, shop {}, bingo {}, roulette {}", paid.Mission,
                            paid.MonthlyBook, paid.NewPlayerBook, paid.MidnightMail, paid.NoonMail, paid.ShopGift,
                            paid.Bingo, paid.Roulette);
    }
};

// The field is a projection, such as a pointer to a data member, applied to each event before it
// is compared with the value.
template <class Event, class Field, class Value>
int CountOf(const EventLog<Event>& log, Field field, const Value& value) {
    return static_cast<int>(std::ranges::count(log, value, field));
}

class ComingBack : public BattleJourney {
protected:
    static bool IsLit(std::string_view dot) { return RedDotSystem::Instance().IsDisplay(dot); }

    void ReturnToField() {
        // The wait comes before each look at the stack, so a window that is still opening or
        // closing has time to be counted rightly.
        for (Wait(0.3); BackableButtonHelper::GetStackCount() > 0; Wait(0.3)) Back();
    }

    // With the game left running, or closed.
    void GoTo(DateTime time, bool restarts) {
        // Negative when the target lies in the past, which is how the long test turns the clock
        // back.
        const double seconds = TotalSeconds(time - DateTime::Now());
        if (restarts) {
            ComeBackAfter(seconds);
        } else {
            ShiftClock(seconds);
        }
        MakeHeroMighty();
        Wait(1.5);
        // Coming back can open windows by itself, such as the attendance book, and they would
        // cover the buttons that the next step taps.
        ReturnToField();
    }

    // Goes there, and presses the last control twice within one frame and once more after it.
    void Hammer(const std::vector<std::string>& way, const std::string& path) {
        for (const std::string& step : way) Tap(step);
        Wait(0.3);
        auto& button = Find(path).RequireComponent<Button>();
        // Emitting directly puts both clicks in one frame, with no step between them. The button
        // is asked again before the second, so a click it would no longer accept is not forced on
        // it.
        for (int i = 0; i < 2 && button.AcceptsInteraction(); ++i) button.Clicked.Emit();
        TryTap(path);
    }

    // Expects the field on entry and leaves it clear again. The count is held by reference, so
    // each turn of the loop sees what the last run left.
    void PlayAllFree(const std::string& game, const Reactive<int>& left) {
        Tap("Button_Events");
        Tap("EventPopupView/Toggle_" + game);
        Find(game + "PopupView/Toggle_Repeat").RequireComponent<Toggle>().SetIsOn(true);
        // A further tap may stop the run early.
        for (int run = 0; run < DailyPlays::FreePerDay && left.Value() > 0; ++run) {
            Hammer({}, game + "PopupView/Button_Free");
            WaitFor(Rewards);
            Back();
        }
        // One more press after the loop. When the free plays are used up it must pay nothing, and
        // it is tried even if none were left at the start.
        TryTap(game + "PopupView/Button_Free");
        ReturnToField();
    }

    // Earns a daily mission, and tries to take everything that comes by the day.
    Payouts TakeEverything() {
        const auto& missions = Table<MissionDataTable>().Fields;
        // The result is used without a check for the end, so the mission table must hold at least
        // one hunting mission.
        const MissionDataField& hunt = std::find_if(missions.begin(), missions.end(), [](const auto& entry) {
                                           return entry.second.CompletionType == ECompletionType::HuntMonster;
                                       })->second;
        // The logs are local and open before the first claim, so each call counts its own payouts
        // and nothing from earlier visits.
        EventLog<MissionSystem::OnMissionCleared> cleared;
        EventLog<AttendanceSystem::OnDidCheckOut> checkOuts;
        EventLog<MailSystem::OnReadMail> mails;
        EventLog<BingoEventSystem::OnUpdateBingoBoard> bingoPlays;
        Grants grants;

        // The deaths are raised as bare events, as many as the mission asks for; no monster has to
        // fall.
        for (int i = 0; i < hunt.CompletionValue; ++i) TriggerEvent(spawner_events::OnMonsterDead{});
        // Each entry pairs the taps that lead to a page with the button to be hammered there.
        const std::pair<std::vector<std::string>, std::string> claims[] = {
            {{"Button_Missions"}, "MissionPopupView/Button_ReceiveAll"},
            {{"Button_Menu", "Button_Attendance", "AttendanceBookTabView/Toggle_Repeat"}, "Page_Repeat/Button_Receive"},
            {{"Button_Menu", "Button_Attendance", "AttendanceBookTabView/Toggle_New"}, "Page_New/Button_Receive"},
            {{"Button_Menu", "Button_Mail"}, "Button_ReadAll"},
            {{"Toggle_Shop"}, "Product_110001/Button_Buy"},
        };
        for (const auto& [way, button] : claims) {
            Hammer(way, button);
            // Each way starts at a button on the field, so the windows of the last claim must be
            // closed first.
            ReturnToField();
        }
        PlayAllFree("Bingo", BingoEventSystem::Instance().LeftFreeBingoCount());
        PlayAllFree("Roulette", RouletteSystem::Instance().LeftFreeSpinCount());

        using CheckOut = AttendanceSystem::OnDidCheckOut;
        const auto source = &inventory_events::OnRequestAddItem::SourceID;
        // Missions, books and mails are counted by their own events, bingo by its board updates,
        // and the gift and roulette by the source named in their grants.
        return {.Mission = CountOf(cleared, &MissionSystem::OnMissionCleared::Key, hunt.Key),
                .MonthlyBook = CountOf(checkOuts, &CheckOut::Group, AttendanceSystem::RepeatingBook),
                .NewPlayerBook = CountOf(checkOuts, &CheckOut::Group, AttendanceSystem::NewPlayerBook),
                .MidnightMail = CountOf(mails, &MailSystem::OnReadMail::MailKey, 1),
                .NoonMail = CountOf(mails, &MailSystem::OnReadMail::MailKey, 2),
                .ShopGift = CountOf(grants, source, "purchase"),
                .Bingo = static_cast<int>(bingoPlays.size()),
                .Roulette = CountOf(grants, source, "rouletteReward")};
    }
};

TEST_F(ComingBack, LongThirtyFiveDaysPayEverythingOnceADay) {
    const DateTime firstDay = DateTime::Now().Date();
    // The expectations below depend on the calendar. From 5 January, day 27 is the 31st and day 28
    // is 1 February.
    ASSERT_EQ(firstDay, DateTime::From(2026, 1, 5));
    // Days count from 1, so at(28, 5) is 1 February, five in the morning.
    const auto at = [firstDay](int day, int hour) { return firstDay.AddDays(day - 1) + std::chrono::hours(hour); };
    GoTo(at(1, 13), false);
    // The first visit is after noon, so both mails are due at once and everything pays in one go.
    ASSERT_EQ(TakeEverything(), (Payouts{1, 1, 1, 1, 1, 1, 3, 3}));

    for (int day = 2; day <= 35; ++day) {
        SCOPED_TRACE(at(day, 0).ToString());
        // The shop's gift comes back when a scene starts, so each day has one restart: early or late, in turn.
        const bool restartsEarly = day % 2 == 1;
        GoTo(at(day, 5), restartsEarly);
        // At five the books, the midnight mail and the games are due again, but the mission and
        // the noon mail are not. The new player's book pays through day 7 and then stops.
        ASSERT_EQ(TakeEverything(), (Payouts{.MonthlyBook = 1,
                                             .NewPlayerBook = day <= 7,
                                             .MidnightMail = 1,
                                             .ShopGift = restartsEarly,
                                             .Bingo = 3,
                                             .Roulette = 3}));
        GoTo(at(day, 13), !restartsEarly);
        // What paid in the morning must not pay again in the afternoon, whichever of the two
        // visits had the restart.
        ASSERT_EQ(TakeEverything(), (Payouts{.Mission = 1, .NoonMail = 1, .ShopGift = !restartsEarly}));

        const bool isFebruary = DateTime::Now().Month() == 2;
        // The repeating book starts anew with the month: day 27 has 27 claims, day 28 has 1 and
        // day 35 has 8.
        ASSERT_EQ(AttendanceSystem::Instance().PeekGroup(AttendanceSystem::RepeatingBook).RewardedCount(),
                  isFebruary ? DateTime::Now().Day() : day);

        // The second of these crosses the month's end.
        if (day != 10 && day != 29) continue;
        // The clock goes back three days, then two, then forward to the present day, first in a
        // running game and then across restarts. These days have been claimed, so a clock turned
        // back must not open them again, nor may a restart bring a second shop gift.
        for (const bool restarts : {false, true}) {
            for (const DateTime time : {at(day - 3, 14), at(day - 2, 14), at(day, 14)}) {
                GoTo(time, restarts);
                ASSERT_EQ(TakeEverything(), Payouts{}) << "with the clock set to " << time.ToString();
            }
        }
    }
}

TEST_F(ComingBack, TheBooksOpenAfterTheOfflineRewardAndOnlyOnceARun) {
    // The test enters by itself because GoTo would close the very windows whose order is checked
    // here.
    Restart(10 * Day);
    EnterGame(*this);
    WaitFor("OfflineRewardView");
    // Gives the book a full second in which it could wrongly open over the offline reward.
    Wait(1);
    EXPECT_FALSE(IsVisible(Book));
    Tap("OfflineRewardView/Button_Ok");

    Tap("Page_Returned/Button_Receive");
    EXPECT_THAT(TextOf(Rewards), HasSubstr("Check-in Reward"));
    // The claim puts out the returned player's own dot, while the dot of attendance as a whole
    // stays lit.
    EXPECT_FALSE(IsLit("attendance_returned"));
    EXPECT_TRUE(IsVisible(Book));
    EXPECT_TRUE(IsLit("ATTENDANCE"));
    ReturnToField();

    // A new day in the same run brings the offline reward again but not the book. The lit dot at
    // the end shows that the book had something to give and still stayed closed.
    ShiftClock(Day);
    WaitFor("OfflineRewardView");
    Tap("OfflineRewardView/Button_Ok");
    Wait(1);
    EXPECT_FALSE(IsVisible(Book));
    EXPECT_TRUE(IsLit("attendance_returned"));
}

TEST_F(ComingBack, ADayIsFaintUntilItIsClaimedAndThenWearsBothChecks) {
    const auto icon = [this](int day) {
        return Find(fmt::format("Page_Repeat/Day[{}]/ItemIcon", day)).RequireComponent<Image>().Alpha();
    };
    // Reads one mark and expects the other to agree with it, so a cell with just one of the two
    // fails under its own name.
    const auto isChecked = [this](int day) {
        const std::string cell = fmt::format("Page_Repeat/Day[{}]", day);
        const bool complete = IsVisible(cell + "/RewardDay_Complete");
        EXPECT_EQ(IsVisible(cell + "/Focus"), complete) << cell;
        return complete;
    };
    for (const char* step : {"Button_Menu", "Button_Attendance", "AttendanceBookTabView/Toggle_Repeat"}) Tap(step);
    ASSERT_TRUE(AttendanceSystem::Instance().CanCheckOut(AttendanceSystem::RepeatingBook));
    EXPECT_NEAR(icon(0), 0.3, 0.01);
    EXPECT_FALSE(isChecked(0));

    Tap("Page_Repeat/Button_Receive");
    WaitFor(Rewards);
    Back();
    EXPECT_FLOAT_EQ(icon(0), 1);
    EXPECT_TRUE(isChecked(0));
    // The claim touches one cell: the next day stays faint and unchecked. Cells count from 0.
    EXPECT_NEAR(icon(1), 0.3, 0.01);
    EXPECT_FALSE(isChecked(1));
}

TEST_F(ComingBack, TheMailboxBuildsItsCardsFromAPoolEachTimeItOpens) {
    const auto views = Scenes::FindAll<MailTabView>();
    ASSERT_EQ(views.size(), 1u);
    MailTabView& view = *views[0];
    EXPECT_EQ(view.PoolCapacity(), MailTabView::InitialPoolSize);

    // Mails that may not be shown get no card, so the cards are compared with this count and not
    // with the whole mailbox.
    const auto shown = std::ranges::count_if(MailSystem::Instance().Mails(), &IReadonlyMail::CanShow);
    ASSERT_GT(shown, 0);
    Tap("Button_Menu");
    Tap("Button_Mail");
    EXPECT_EQ(std::ssize(view.Mails()), shown);
    EXPECT_TRUE(IsVisible("MailCard[0]"));
    ReturnToField();
    // Closing the window has to give all cards back; the growth check below also relies on
    // starting from none.
    EXPECT_TRUE(view.Mails().empty());

    // A pool that runs dry grows by a few cards at a time.
    while (view.PoolCapacity() == MailTabView::InitialPoolSize) view.NewMail();
    EXPECT_EQ(view.PoolCapacity(), MailTabView::InitialPoolSize + MailTabView::PoolGrowth);
    // The first cards fill the pool without changing its capacity. The one after them finds it
    // empty and makes it grow, which is where the loop stops, one card beyond the initial size.
    EXPECT_EQ(std::ssize(view.Mails()), MailTabView::InitialPoolSize + 1);
    view.ClearMails();
    EXPECT_TRUE(view.Mails().empty());
}

TEST_F(ComingBack, APremiumPassIsBoughtForItsGroupAndPaysWhatWasReached) {
    // The free reward's check, the premium reward's cover and the check on that cover, of the first step.
    struct Marks {
        // The cover lies on a premium reward both while it is locked and once it is taken; the
        // check on it tells the two apart.
        bool FreeCheck, PaidCover, PaidCheck;
        bool operator==(const Marks&) const = default;
    };
    const auto marks = [this] {
        return Marks{IsVisible("PassCard[0]/Reward_Free/Select"), IsVisible("PassCard[0]/Reward_Pass/Select"),
                     IsVisible("PassCard[0]/Reward_Pass/Select/Image")};
    };
    EXPECT_FALSE(IsLit("PASS"));
    StageRewardSystem::Instance().SetBestStage(115);
    Tap("Button_Pass");
    Tap("Tap_Pass_Stage1");
    EXPECT_TRUE(IsLit("PASS"));
    // Each button shows its own reward's count.
    const PassDataField& step = Row<PassDataTable>(PassSystem::KeysOf(EPassType::Stage, 1).StartKey);
    // If both counts were equal, the two checks after this could not notice that the buttons had
    // been swapped.
    ASSERT_NE(step.RewardForFree.second, step.RewardForPaid.second);
    EXPECT_EQ(TextOf("PassCard[0]/Reward_Free/Text_Count"), BigWrapper(step.RewardForFree.second).ToUnitString());
    EXPECT_EQ(TextOf("PassCard[0]/Reward_Pass/Text_Count"), BigWrapper(step.RewardForPaid.second).ToUnitString());
    EXPECT_EQ(marks(), (Marks{.FreeCheck = false, .PaidCover = true, .PaidCheck = false}));
    Tap("Button_ClearAll");
    Back();
    // The premium reward of a reached step is still unclaimed here, but without the purchase it
    // does not light the dot.
    EXPECT_FALSE(IsLit("PASS"));
    EXPECT_EQ(marks(), (Marks{.FreeCheck = true, .PaidCover = true, .PaidCheck = false}));

    Tap("Button_BuyPremium");
    Tap("WindowOkNoView/Button_Ok");
    WaitFor(Rewards);
    Back();
    EXPECT_EQ(TextOf("Button_BuyPremium"), "Owned");
    // Buying lifts the cover and takes nothing yet; the reward still has to be claimed.
    EXPECT_EQ(marks(), (Marks{.FreeCheck = true, .PaidCover = false, .PaidCheck = false}));
    // Opened after the purchase has shown its own result, so the one popup counted belongs to the
    // claim.
    EventLog<reward_events::OnRequestShow> popups;
    Tap("Button_ClearAll");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Items, (ItemCounts{{item_keys::Diamond, 1000}, {20102, 5}}));
    Back();
    EXPECT_EQ(marks(), (Marks{.FreeCheck = true, .PaidCover = true, .PaidCheck = true}));
    Tap("Tap_Pass_Stage2");
    // The purchase holds for the first group alone: the second still shows its price.
    EXPECT_EQ(TextOf("Button_BuyPremium"), "₩11,000");
}

// The card laid out in each list is its first card, not a hidden spare beside the cards.
TEST_F(ComingBack, ThePassAndMilestoneListsHoldTheirLaidOutCardAsTheFirst) {
    Tap("Button_Pass");
    Tap("Tap_Pass_Stage1");
    const PassTabView& passes = *Scenes::FindFirst<PassTabView>();
    const std::vector<PassCard*> passCards = passes.Object().GetComponentsInChildren<PassCard>();
    // A spare beside the cards would make this one more than the number of steps.
    ASSERT_EQ(std::ssize(passCards), PassSystem::MaxStepCount);
    // Addresses are compared, so the first child, the first entry of the view's list and the card
    // found by name must be one and the same object.
    EXPECT_EQ(passCards.front(), &passes.PassCards[0]);
    EXPECT_EQ(&Find("PassCard[0]"), &passCards.front()->Object());
    ReturnToField();

    Tap("Button_Menu");
    Tap("Button_Milestones");
    const RankingPopupView& milestones = *Scenes::FindFirst<RankingPopupView>();
    const auto cards = milestones.Object().GetComponentsInChildren<RankingStageRewardCard>();
    ASSERT_EQ(cards.size(), Table<RankingStageRewardDataTable>().Fields.size());
    EXPECT_EQ(cards.front(), &milestones.Cards[0]);
    // Every card must be active, so none of them can be a hidden template.
    EXPECT_TRUE(std::ranges::all_of(cards, [](const auto* card) { return card->Object().IsActive(); }));
}

TEST_F(ComingBack, AGuideDayPaysOnlyOnceItIsOpenAndMilestonesAreShownTogether) {
    StageRewardSystem::Instance().SetBestStage(150);
    Grants grants;
    Tap("Button_Guide");
    Tap("Toggle_Day2");
    // The dot of day 2 is lit on day 1 already, so the refusals below come from the day and not
    // from a lack of finished quests.
    EXPECT_TRUE(IsLit("GQ_NEWBIE_DAY_02"));
    // The single button and the one for all rewards each have to refuse, and neither may leave a
    // grant in the log.
    for (const char* button : {"List_Day2/Button_Receive", "GqNewbie1TabView/Button_ReceiveAll"}) {
        Tap(button);
        EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("day 2 of play. This is day 1"));
        Tap("WindowOkNoView/Button_Ok");
    }
    EXPECT_THAT(GrantedBy("guideQuestReward", grants), testing::IsEmpty());
    ReturnToField();

    EventLog<reward_events::OnRequestShow> popups;
    EXPECT_TRUE(IsLit("stage_reward"));
    // Three presses must still give five grants, so a repeated click pays no milestone twice.
    Hammer({"Button_Menu", "Button_Milestones"}, "RankingPopupView/Button_ReceiveAll");
    const ItemCounts paid = GrantedBy("rankingStageReward", grants);
    ASSERT_EQ(paid.size(), 5u);
    // The grants arrive one by one but are shown in one popup, so they are merged before the
    // comparison.
    EXPECT_EQ(popups.back().Items, MergeCounts(paid));
    EXPECT_FALSE(IsLit("stage_reward"));
}

}  // namespace
}  // namespace lf::playtest
