/*
 * Claims rewards from mail, attendance books, passes, guide quests and milestones, and checks that
 * each is paid when due and not twice. RestartGame moves the clock by the given span and loads the
 * save again, so nearly every test also covers what was stored. The spans add up from one restart
 * to the next, and the day reached depends on all those before it. Progress is made through kills
 * or the best stage, and payment is read from a claim's result or from the item grants it sends.
 */
#include "content/attendance/attendance_system.h"
#include "content/guide_quests/guide_quest_system.h"
#include "content/mail/mail_system.h"
#include "content/milestones/ranking_stage_reward_system.h"
#include "content/passes/pass_system.h"
#include "content/quest_fixture.h"
#include "content/shop/shop_system.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/quest_tables.h"
#include "growth/profile/player_info_system.h"
#include "online/ads/ads_system.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::ElementsAre;

// The run starts on 5 January at noon.
class Claims : public QuestFixture {
protected:
    void MakeMoreSystems() override {
        Make<AttendanceSystem>();
        Make<MailSystem>();
        Make<PassSystem>();
        Make<RankingStageRewardSystem>();
        Make<GuideQuestSystem>();
        QuestFixture::MakeMoreSystems();
        Make<PlayerInfoSystem>();
        Make<AdsSystem>();
        Make<ShopSystem>();
    }

    static MailSystem& Mailbox() { return MailSystem::Instance(); }
    static AttendanceSystem& Books() { return AttendanceSystem::Instance(); }
    static PassSystem& Passes() { return PassSystem::Instance(); }
    static GuideQuestSystem& Guide() { return GuideQuestSystem::Instance(); }

    static int CheckOutAll(int book) {
        // Claims until refused, so the count is the number of days that were due.
        int count = 0;
        while (Books().TryCheckOut(book)) ++count;
        return count;
    }
    static std::vector<std::string> SourcesOfClaim(int passStep) {
        // Lives for this call alone, so it collects the grants of this one claim. Their source ids
        // tell the free side from the premium side.
        Heard<InventorySystem::OnRequestAddItem> grants;
        const bool hasPaid = Passes().TryClearMission(passStep);
        // A claim that reports success without a grant fails here, and so does a grant from a
        // refused claim.
        EXPECT_EQ(hasPaid, !grants.empty());
        std::vector<std::string> sources;
        for (const auto& grant : grants) sources.push_back(grant.SourceID);
        return sources;
    }
};

TEST_F(Claims, ADailyMailComesAtItsTimeOnceADay) {
    constexpr int EveningMail = 3;
    StartScene();
    // From noon on the 5th the clock reads 17:59, 18:01 and 19:01, then 19:01 on the 4th, 01:01 on
    // the 6th and 19:01 on the 6th. The mail can be read once on the 5th, not again on the day
    // before, and once more on the 6th.
    for (const auto& [away, isShown, isRead] : {std::tuple<TimeSpan, bool, bool>{5h + 59min, false, false},
                                                {2min, true, true},
                                                {1h, true, false},
                                                {-24h, true, false},
                                                {30h, false, false},
                                                {18h, true, true}}) {
        RestartGame(away);
        SCOPED_TRACE(DateTime::Now().ToString());
        EXPECT_EQ(Mailbox().GetMail(EveningMail).CanShow(), isShown);
        EXPECT_EQ(Mailbox().TryRead(EveningMail), isRead);
    }
}

TEST_F(Claims, PastDaysSendNoMailToAClockThatIsSetBack) {
    constexpr int MidnightMail = 1;
    StartScene();
    int paid = 0;
    // Visits the 3rd, 4th and 5th after the game has already run on the 5th. Together the three
    // days may pay once, not once each.
    for (const int away : {-2, 1, 1}) {
        RestartGame(days(away));
        paid += Mailbox().TryRead(MidnightMail);
    }
    EXPECT_EQ(paid, 1);
}

TEST_F(Claims, AMailsProgressAndItsReadingOutliveTheRun) {
    constexpr int Key = 202;
    MakeHunt<MailDataTable>(Key, 10);
    StartScene();
    RestartGame();  // so that only the progress can cause a write
    Kill(9);
    RestartGame();
    // Nine of ten kills are not enough. The single kill that follows completes the mail only if
    // the nine were saved.
    EXPECT_FALSE(Mailbox().TryRead(Key));
    Kill(1);
    EXPECT_TRUE(Mailbox().TryRead(Key));
    // A new day does not make this mail payable again; it stays visible as read.
    RestartGame(days(1));
    EXPECT_TRUE(Mailbox().GetMail(Key).CanShow());
    EXPECT_FALSE(Mailbox().TryRead(Key));
}

TEST_F(Claims, TheCopiesToStoreAreMailsAndBooksOfTheirOwn) {
    constexpr int Key = 202;
    MakeHunt<MailDataTable>(Key, 10);
    StartScene();
    ReactiveMap<int, std::shared_ptr<Mail>> mails;
    mails.Set(Key, std::make_shared<Mail>(Row<MailDataTable>(Key)));
    Mail& mail = *mails.At(Key);
    // This mail belongs to no system, so its counting has to be started by hand.
    mail.TryStartCompletion([] {});
    Kill(2);
    // Taken after two kills and before the reading. What happens to the original from here on must
    // not show in the copy.
    const auto mailCopies = SaveUtils::CreateTempDictionaryRef(mails);
    Kill(3);
    mail.Read();
    const Mail& copy = **mailCopies.Find(Key);
    EXPECT_EQ(copy.Key, Key);
    EXPECT_FALSE(copy.ReadTime.has_value());
    ASSERT_NE(copy.CompletionChecker(), nullptr);
    EXPECT_EQ(copy.CompletionChecker()->Value(), 2);
    // The copy keeps the number but does not listen for kills.
    EXPECT_FALSE(copy.CompletionChecker()->IsObserve());

    ReactiveMap<int, std::shared_ptr<AttendanceGroup>> books;
    books.Set(1, std::make_shared<AttendanceGroup>(1));
    // An empty entry must be copied as empty, not followed.
    books.Set(2, nullptr);
    const auto bookCopies = SaveUtils::CreateTempDictionaryRef(books);
    // Changes the original after the copy was made; the copy must still say NotStarted.
    books.At(1)->StartLoginCount = 4;
    EXPECT_EQ((*bookCopies.Find(1))->StartLoginCount, AttendanceGroup::NotStarted);
    EXPECT_EQ(*bookCopies.Find(2), nullptr);
}

TEST_F(Claims, APackageSendsItsMailForThirtyDays) {
    constexpr int Key = 101;
    StartScene();
    EXPECT_FALSE(Mailbox().GetMail(Key).CanShow());
    TriggerEvent(ShopSystem::OnRequestPurchase{EShopItemType::Package, Row<MailDataTable>(Key).ShopID});
    EXPECT_TRUE(Mailbox().TryRead(Key));
    // Day 29 after the purchase is the thirtieth day counting the first, so the mail still pays.
    // One day later it is gone.
    RestartGame(days(29));
    EXPECT_TRUE(Mailbox().TryRead(Key));
    RestartGame(days(1));
    EXPECT_FALSE(Mailbox().GetMail(Key).CanShow());
}

TEST_F(Claims, ABookCountsLoginDaysAndTheReturnedBookStaysOnceBegun) {
    StartScene();
    EXPECT_EQ(CheckOutAll(AttendanceSystem::NewPlayerBook), 1);
    EXPECT_EQ(CheckOutAll(AttendanceSystem::ReturnedPlayerBook), 0);
    RestartGame(days(3));
    RestartGame(days(8));
    // Eleven days have passed with two logins, and the book pays for the logins.
    EXPECT_EQ(CheckOutAll(AttendanceSystem::NewPlayerBook), 2);
    // One payment is due, so the eight days away began this book. Had the three days done so, two
    // would be due.
    EXPECT_EQ(CheckOutAll(AttendanceSystem::ReturnedPlayerBook), 1);
    // No long absence this time, yet the book goes on with its next day.
    RestartGame(days(1));
    EXPECT_EQ(CheckOutAll(AttendanceSystem::ReturnedPlayerBook), 1);
}

TEST_F(Claims, OnlyALaterMonthRestartsTheMonthlyBookEvenBesideABookThatLeftTheTable) {
    AttendanceGroup dropped(9);
    dropped.LastDate = DateTime::From(2025, 6, 1);
    // Stored before the scene starts, under a key that the table no longer has, so loading has to
    // cope with it.
    SaveManager::TrySet(save_keys::Attendances, std::map<int, AttendanceGroup>{{9, dropped}});
    StartScene();
    EXPECT_EQ(CheckOutAll(AttendanceSystem::RepeatingBook), 1);
    // Goes back to 26 December. The month differs but is earlier, so the book neither restarts nor
    // pays.
    RestartGame(days(-10));
    EXPECT_EQ(CheckOutAll(AttendanceSystem::RepeatingBook), 0);

    // Reaches 4 February, later than the month of the last claim. The count is read before
    // claiming, to see the restart itself.
    RestartGame(days(40));
    EXPECT_EQ(Books().PeekGroup(AttendanceSystem::RepeatingBook).RewardedCount(), 0);
    EXPECT_EQ(CheckOutAll(AttendanceSystem::RepeatingBook), 1);
}

TEST_F(Claims, TheFirstLoginOfAMonthCannotAlsoBeClaimedInTheOldBook) {
    StartScene();
    CheckOutAll(AttendanceSystem::RepeatingBook);
    // Logs in on 1 February without claiming, then goes back to 31 January.
    RestartGame(days(27));
    RestartGame(days(-1));
    // This claim and the one after returning to 1 February share that single login, so only one of
    // them may pay.
    int paid = CheckOutAll(AttendanceSystem::RepeatingBook);
    RestartGame(days(1));
    paid += CheckOutAll(AttendanceSystem::RepeatingBook);
    EXPECT_EQ(paid, 1);
}

TEST_F(Claims, APassStepPaysEachSideOnceAndOnlyItsOwnProductUnlocksIt) {
    StartScene();
    const int first = PassSystem::KeysOf(EPassType::Stage, 1).StartKey;
    // No stage has been reached yet, so the first step pays nothing.
    EXPECT_THAT(SourcesOfClaim(first), ElementsAre());
    // Enough for the first two steps but not for the third, as the claims at the end show.
    StageRewardSystem::Instance().SetBestStage(Row<PassDataTable>(first + 1).CompletionValue);
    EXPECT_THAT(SourcesOfClaim(first), ElementsAre("passReward"));

    // A refused request leaves nothing waiting for the next purchase.
    const ShopDataField& soldOut = PassSystem::ProductOf(EPassType::Stage, 2);
    TriggerEvent(ShopSystem::OnRequestPurchase{soldOut.TabID, soldOut.Key});
    Passes().PurchasePremium(EPassType::Stage, 2);
    EXPECT_THAT(SourcesOfClaim(first), ElementsAre());
    Passes().PurchasePremium(EPassType::Stage, 1);
    // Buying the first pass must leave the second locked.
    EXPECT_EQ(Passes().PremiumInfos().At(PassSystem::KeysOf(EPassType::Stage, 2).StartKey), EPremiumInfo::None);

    RestartGame();
    // The free side was paid before the restart, so only the premium side is left. The next step
    // has both still open and pays them in one claim.
    EXPECT_THAT(SourcesOfClaim(first), ElementsAre("premiumPassReward"));
    EXPECT_THAT(SourcesOfClaim(first + 1), ElementsAre("passReward", "premiumPassReward"));
    EXPECT_THAT(SourcesOfClaim(first + 2), ElementsAre());
    RestartGame();
    EXPECT_FALSE(Passes().CanClearAny(EPassType::Stage, 1));
}

TEST_F(Claims, AGuideDayPaysInOneGrantAndCountsTowardTheBonus) {
    constexpr int Bonus = 1;
    MakeHunt<GuideQuestTable>(2, 10);
    // Lowers the bonus to two cleared missions, the number that one claim below provides.
    EditRow<GuideQuestRewardTable>(Bonus, [](auto& row) { row.CompletionValue = 2; });
    StartScene();
    // Six kills before the restart and four after it make the ten that the hunt needs.
    Kill(6);
    RestartGame();
    Kill(4);
    // The missions are complete but not yet claimed, and the bonus counts claims.
    EXPECT_FALSE(Guide().TryGetBonusRewards(Bonus));
    {
        Heard<InventorySystem::OnRequestAddItem> grants;
        EXPECT_TRUE(Guide().TryClearMissions(1, 1));
        ASSERT_EQ(grants.size(), 1u);
        // Both missions' diamonds arrive as one sum in a single event.
        EXPECT_EQ(grants[0].DrawingItems, (ItemCounts{{item_keys::Diamond, 100 + 150}}));
    }
    EXPECT_TRUE(Guide().TryGetBonusRewards(Bonus));

    RestartGame();
    // The count is loaded from the save, and neither the day nor the bonus can be claimed again.
    EXPECT_EQ(Guide().GetClearCount(1), 2);
    EXPECT_FALSE(Guide().TryClearMissions(1, 1));
    EXPECT_FALSE(Guide().TryGetBonusRewards(Bonus));
}

TEST_F(Claims, AMilestoneWaitsAcrossRunsAndPaysOnce) {
    StartScene();
    // Reaches the second milestone. The first is claimed at once and the second left for the next
    // run.
    StageRewardSystem::Instance().SetBestStage(Row<RankingStageRewardDataTable>(2).CompletionValue);
    EXPECT_TRUE(RankingStageRewardSystem::Instance().TryClearMission(1));
    RestartGame();
    // After the restart the first is already paid, the second pays once, and the third has not
    // been reached.
    for (const auto& [key, pays] : {std::pair{1, false}, {2, true}, {2, false}, {3, false}}) {
        EXPECT_EQ(RankingStageRewardSystem::Instance().TryClearMission(key), pays) << key;
    }
}

}  // namespace
}  // namespace lf
