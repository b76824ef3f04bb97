/*
 * Buys products through purchase requests and checks balances, remaining counts and dialogs.
 * Goods, gifts, advertisement rewards and advertisement removal go through the same request event,
 * while limits are followed across scene changes, restarts and shifted clocks. Goods bought with
 * currency are settled during the request, but an advertisement product pays only when its
 * callback reports a watched ad.
 */
#include "content/shop/shop_system.h"

#include "contracts/dialog_events.h"
#include "growth/profile/player_info_system.h"
#include "online/ads/ads_system.h"
#include "online/online_fixture.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

constexpr int Stones = 4;  // 200 diamonds, five a day
constexpr int AdDiamonds = 1000;
constexpr int Pouch = 3000;
constexpr int Gift = 110001;

class ShopTest : public GrowthFixture {
protected:
    void MakeMoreSystems() override {
        // Signing in has to come before PlayerInfoSystem is made, and is skipped while an instance
        // already exists.
        if (!PlayerInfoSystem::HasInstance()) SignInForTest(*engine, "Wick");
        Make<PlayerInfoSystem>();
        Make<ShopSystem>();
    }

    // The tab is taken from the row, so the request matches its product. The first test builds a
    // request with a wrong tab by hand.
    static void Buy(int key) { TriggerEvent(ShopSystem::OnRequestPurchase{Row<ShopDataTable>(key).TabID, key}); }
    // The product is looked up on each call, because a scene change or restart replaces the shop.
    static const ShopProduct& Product(int key) { return ShopSystem::Instance().GetShopProduct(key); }
    static int Left(int key) { return Product(key).RemainCount().Value(); }
    static bool CanBuy(int key) { return Product(key).CanPurchase().Value(); }
};

TEST_F(ShopTest, GoodsAreSoldOnlyAtTheirFullPriceAndUpToTheirLimit) {
    StartScene();
    Heard<dialog_events::OnRequestShow> dialogs;
    Give(item_keys::Diamond, 199);
    Buy(Stones);
    Buy(Pouch);
    TriggerEvent(ShopSystem::OnRequestPurchase{EShopItemType::Package, Stones});  // as if it were granted outright
    EXPECT_EQ(Held(item_keys::Diamond), 199);
    EXPECT_EQ(Held(item_keys::EnchantStone), 0);
    // Three refused requests bring two dialogs. The assertion stops the test before the indexing
    // below could run past the end.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].Type, EWindowType::OkNo);
    EXPECT_EQ(dialogs[1].Description.Key(), ShopSystem::NotEnoughText);

    // 1,200 diamonds would pay for six purchases at 200 each. The limit stops the sixth, which
    // leaves 200 diamonds and five lots of 200 stones.
    Give(item_keys::Diamond, 1001);
    for (int i = 0; i < 6; ++i) Buy(Stones);
    EXPECT_EQ(Held(item_keys::Diamond), 200);
    EXPECT_EQ(Held(item_keys::EnchantStone), 1000);
    EXPECT_EQ(dialogs.back().Description.Key(), 200025);
}

TEST_F(ShopTest, PurchasesLeftSurviveASceneChangeAndAreNotRefilledByIt) {
    StartScene();
    Give(item_keys::Diamond, 1000);
    Buy(Stones);
    ChangeScene();
    EXPECT_TRUE(CanBuy(Stones));
    EXPECT_EQ(Left(Stones), 4);

    // One of five was used, so 4 are left. A limit lowered to 2 caps that at 2 and does not
    // subtract the old purchase again.
    EditRow<ShopDataTable>(Stones, [](auto& row) { row.LimitCount = 2; });
    RestartGame();
    EXPECT_EQ(Left(Stones), 2);
}

TEST_F(ShopTest, EachLimitRefillsOnTheDayItsPeriodEnds) {
    // The periods are in days. The 1000 lies beyond the last day tried, 400, so that product must
    // stay sold out throughout.
    const std::map<int, int> periods{{Gift, 1}, {110005, 7}, {110004, 30}, {110002, 1000}};
    StartScene();
    for (const auto& [key, period] : periods) Buy(key);
    const DateTime bought = DateTime::Now().Date();
    for (const int day : {1, 7, 30, 400}) {
        // Each day is tried one minute before midnight and one minute after. A period of 7 is thus
        // still closed late on the sixth day and open as the seventh begins, whatever the hour of
        // the purchase.
        RestartGame(bought.AddDays(day) - 1min - DateTime::Now());
        for (const auto& [key, period] : periods) EXPECT_EQ(CanBuy(key), period < day) << key << " before day " << day;
        RestartGame(2min);
        for (const auto& [key, period] : periods) EXPECT_EQ(CanBuy(key), period <= day) << key << " on day " << day;
    }
}

TEST_F(ShopTest, SettingTheClockBackAndForthRefillsNothing) {
    StartScene();
    Give(item_keys::Diamond, 1000);
    Buy(Stones);
    RestartGame(-days(3));
    // Bought three days in the past, this still uses up the same allowance, so 3 of 5 are left
    // after both purchases.
    Buy(Stones);
    RestartGame(days(3));
    EXPECT_EQ(Left(Stones), 3);

    // Today's gift, taken yesterday.
    RestartGame(-days(1));
    Buy(Gift);
    RestartGame(days(1));
    EXPECT_FALSE(CanBuy(Gift));
    RestartGame(days(1));
    EXPECT_TRUE(CanBuy(Gift));
}

TEST_F(ShopTest, AdvertisementProductsPayForWatchedAdsWithinTheLimitAndRefillAtMidnight) {
    StartScene();
    Heard<ads_events::OnRequestShowAd> ads;
    Heard<ads_events::OnAdsWatched> watched;
    // All five requests go out before an answer comes, so the limit of 3 has to be applied to the
    // answers. The unwatched ad uses nothing up, and of the four watched ones three pay 100
    // diamonds each.
    for (int i = 0; i < 5; ++i) Buy(AdDiamonds);
    ads.at(0).OnAdsWatchedAction(false);
    EXPECT_EQ(Left(AdDiamonds), 3);
    for (int i = 1; i < 5; ++i) ads.at(i).OnAdsWatchedAction(true);
    EXPECT_EQ(Held(item_keys::Diamond), 300);
    EXPECT_EQ(watched.size(), 3u);

    // Here the game keeps running while the date changes, so the refill must come without a
    // restart.
    Time::ShiftDateTime(24h);
    engine->StepFor(1.1);
    EXPECT_EQ(Left(AdDiamonds), 3);

    Buy(AdDiamonds);
    ChangeScene();
    ads.back().OnAdsWatchedAction(true);  // The shop that asked is gone.
    EXPECT_EQ(Held(item_keys::Diamond), 300);
}

TEST_F(ShopTest, GoodsPricedInAnythingButGoldDiamondsOrMileageAreRefusedBeforeAnythingIsTaken) {
    using enum EShopGoodsType;
    StartScene();
    for (const EShopGoodsType kind : {FreeCoin, Ads, None, KRW}) {
        EditRow<ShopDataTable>(Stones, [kind](auto& row) { row.Price_Goods01 = kind; });
        // The scene change makes the shop anew from the edited row.
        ChangeScene();
        // With 1,000 more coins in each round, a refusal cannot be put down to an empty purse.
        Give(item_keys::FreeCoin, 1000);
        const BigWrapper coins = Held(item_keys::FreeCoin);
        EXPECT_THROW(Buy(Stones), std::invalid_argument) << std::to_underlying(kind);
        EXPECT_EQ(Held(item_keys::FreeCoin), coins);
        EXPECT_EQ(Held(item_keys::EnchantStone), 0);
        EXPECT_EQ(Left(Stones), 5);
    }
}

TEST_F(ShopTest, AdvertisementRemovalFollowsThePurchaseRecord) {
    AdsSystem::SetRemoveAds(true);  // left on the device by another account
    StartScene();
    // With no purchase on record, the flag left on the device must be overruled as the scene
    // starts.
    EXPECT_TRUE(AdsSystem::CanShowAds());

    Buy(ShopSystem::AdRemovalKey);
    EXPECT_FALSE(AdsSystem::CanShowAds());
    RestartGame();
    EXPECT_FALSE(AdsSystem::CanShowAds());
    EXPECT_TRUE(BuffSystem::Instance().IsForeverAdsBuff());
}

}  // namespace
}  // namespace lf
