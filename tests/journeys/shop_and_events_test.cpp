/*
 * These journeys cover the shop tab, the event shop, the package guide, the advertisement offer,
 * bingo, the roulette wheel and hot time. Some compare the laid-out slots directly with the
 * product table; the others tap through the screens and check labels, locks, red dots, popups and
 * grants together. A purchase ends in the reward popup, which CloseRewards waits for and dismisses
 * before a test goes on. Tests that need unusual data substitute a changed copy of a table, which
 * the game must load before the screens are read, and events are logged so that their number and
 * order can be checked.
 */
#include <fmt/format.h>

#include "app/localization/localization_manager.h"
#include "battle/stage/stage_reward_system.h"
#include "content/events/bingo_event_system.h"
#include "content/shop/shop_system.h"
#include "content/tutorial/tutorial_system.h"
#include "contracts/ads_events.h"
#include "contracts/dialog_events.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "engine/platform/preferences.h"
#include "journeys/battle_journey.h"
#include "ui/content/events/daily_popup.h"
#include "ui/content/events/roulette_popup.h"
#include "ui/content/shop/ads_package_guide_popup.h"
#include "ui/content/shop/event_package_guide_popup.h"
#include "ui/content/shop/shop_tap.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screens/view_link.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;
using Grants = EventLog<inventory_events::OnRequestAddItem>;

constexpr char Rewards[] = "UniversalRewardResultTabView";
constexpr char Offer[] = "AdsPackageGuidePopupView";

class ShopJourney : public BattleJourney {
protected:
    // Waiting first makes this a check as well: a purchase that brings up no reward popup fails
    // here.
    void CloseRewards() {
        WaitFor(Rewards);
        Back();
    }
    static bool IsLit(std::string_view dot) { return RedDotSystem::Instance().IsDisplay(dot); }
};

TEST_F(ShopJourney, EveryProductHasASlot) {
    // Sets are compared because a product may have a slot on more than one screen. Equality works
    // both ways: a product without a slot fails, and so does a slot whose product is not in the
    // table. Passes are left out, as they have no slot of this type.
    std::set<int> laidOut;
    for (const ShopItemSlot* slot : Scenes::FindAll<ShopItemSlot>()) laidOut.insert(slot->ShopItemKey());
    std::set<int> sold;
    for (const auto& [key, row] : Table<ShopDataTable>().Fields) {
        if (row.TabID != EShopItemType::Pass) sold.insert(key);
    }
    EXPECT_EQ(laidOut, sold);
}

TEST_F(ShopJourney, EachListFindsTheSlotOfAProductByItsKeyOrPlace) {
    const ShopTapView& view = *Scenes::FindAll<ShopTapView>().at(0);
    using enum EShopItemType;
    // Goods, diamonds, mileage goods and advertisement rewards are found by place, counted from
    // the first key of their kind: 3002 is the third mileage slot, index 2. Key 0 lies before the
    // first of the goods, and 3000 plus the number of mileage slots lies one past the last, so
    // both give null. Packages are found by product key, and the event and pass kinds give null
    // even for a key that exists under another kind.
    const struct {
        int Key;
        EShopItemType Kind;
        ShopItemSlot* Slot;
    } cases[] = {
        {1, Normal, view.NormalSlots.at(0)},
        {1000, Ads, view.AdsSlots.at(0)},
        {3002, Mileage, view.MileageSlots.at(2)},
        {2001, Cash, view.CashSlots.at(1)},
        {110003, Package, view.PackageSlots.at(2)},
        {0, Normal, nullptr},
        {3000 + static_cast<int>(view.MileageSlots.size()), Mileage, nullptr},
        {130001, Event, nullptr},
        {110003, Pass, nullptr},
    };
    for (const auto& [key, kind, slot] : cases) {
        EXPECT_EQ(view.GetShopSlot(key, kind), slot) << key << " " << std::to_underlying(kind);
    }

    // Filled in the order packages, goods, mileage goods, diamonds, advertisement rewards.
    std::vector<EShopItemType> order;
    // Runs of the same kind shrink to one entry, so the list shows the order of the kinds. A kind
    // split into two runs would appear twice and fail the comparison.
    for (const KeyedShopSlot& entry : view.GetAllSlots()) {
        if (order.empty() || order.back() != entry.Kind) order.push_back(entry.Kind);
    }
    EXPECT_EQ(order, (std::vector{Package, Normal, Mileage, Cash, Ads}));
    EXPECT_EQ(view.GetMileageSlots().at(2).Key, 3002);
}

TEST_F(ShopJourney, TheEventGuidePagesOverEverySlotAndFindsOneByItsProduct) {
    const EventPackageGuidePopupView& guide = *Scenes::FindAll<EventPackageGuidePopupView>().at(0);
    const int count = guide.EventPackageItemSlotsLength();
    // The second slot and the last but one are read below, so fewer than two pages would index out
    // of range.
    ASSERT_GE(count, 2);
    EXPECT_EQ(guide.GetEventPackageSlot(guide.EventPackageSlots[1]->ShopItemKey()), guide.EventPackageSlots[1]);
    // An unknown product gives null, and so does an index on either side of the range, count or
    // -1.
    EXPECT_EQ(guide.GetEventPackageSlot(1), nullptr);
    EXPECT_EQ(guide.GetEventPackageSlotByIndex(count - 1), guide.EventPackageSlots.back());
    EXPECT_EQ(guide.GetEventPackageSlotByIndex(count), nullptr);
    EXPECT_EQ(guide.GetEventPackageSlotByIndex(-1), nullptr);

    Tap("Button_Menu");
    Tap("Button_Packages");
    const auto interactable = [this](const char* button) {
        return Find(fmt::format("EventPackageGuidePopupView/{}", button)).RequireComponent<Button>().Interactable();
    };
    EXPECT_EQ(TextOf("EventPackageGuidePopupView/Text_PageNumber"), fmt::format("1/{}", count));
    EXPECT_FALSE(interactable("Button_Left"));
    // The guide opens on page 1, so count - 1 taps reach the last page, where only the left button
    // remains usable.
    for (int page = 1; page < count; ++page) Tap("EventPackageGuidePopupView/Button_Right");
    EXPECT_EQ(TextOf("EventPackageGuidePopupView/Text_PageNumber"), fmt::format("{}/{}", count, count));
    EXPECT_FALSE(interactable("Button_Right"));
    EXPECT_TRUE(interactable("Button_Left"));
    EXPECT_TRUE(guide.EventPackageSlots.back()->IsShow());
    EXPECT_FALSE(guide.EventPackageSlots[count - 2]->IsShow());

    // The event screens hand the lock caption its stage before its chapter; it still reads chapter, then stage.
    EXPECT_THAT(TextOf("EventPackageGuidePopupView/Product_130004/Lock"), HasSubstr("1-50"));
}

TEST_F(ShopJourney, SlotsAndDotsFollowPurchasesAndLocks) {
    // No missing item is named here, so this checks only that the Ok leads to the shop.
    dialog_events::OnRequestShow::RequestShowPaymentRecommendation();
    Tap("WindowOkNoView/Button_Ok");
    WaitFor("ShopTapView", Patience);

    Tap("ShopTapView/Toggle_Packages");
    EXPECT_TRUE(IsLit("shop_package"));
    Tap("Product_110001/Button_Buy");
    CloseRewards();
    EXPECT_THAT(TextOf("Product_110001"), HasSubstr("Sold Out"));
    // TryTap reports whether the tap could be made, so a sold product must have a button that
    // cannot be reached at all.
    EXPECT_FALSE(TryTap("Product_110001/Button_Buy"));
    EXPECT_FALSE(IsLit("shop_package"));

    Tap("ShopTapView/Toggle_Ads");
    Tap("Product_1000/Button_Buy");
    CloseRewards();
    // The label counts the purchases left: one of three is used, so it reads 2/3.
    EXPECT_EQ(TextOf("Product_1000/Text_Limit"), "Daily 2/3");

    EXPECT_THAT(TextOf("Product_1003/Lock"), HasSubstr("1-8"));
    EXPECT_FALSE(IsLit("shop_ads_1003"));
    // A stage number is the chapter times 100 plus the stage, so 108 is the 1-8 that the lock
    // names. The lock and the dot must follow while the page stays open.
    StageRewardSystem::Instance().SetBestStage(108);
    EXPECT_FALSE(IsVisible("Product_1003/Lock"));
    EXPECT_TRUE(IsLit("shop_ads_1003"));
}

TEST_F(ShopJourney, AFreePackClaimedInTheGuideStopsCallingAndShowsSoldAtOnce) {
    constexpr char Dot[] = "Event_Shop_Product_130001";
    constexpr char Page[] = "EventPackageGuidePopupView/Product_130001";
    // Seen once in the event shop, which puts out the own dots of the hub's button and of the shop's; the hub's other
    // calls are answered, so that only the free pack keeps the dots above it lit.
    Tap("Button_Events");
    Tap("EventPopupView/Button_EventShop");
    Back();
    Back();
    for (const char* other : {"event_roulette", "event_bingo", "mission_event"}) SetRedDot(other, false);
    // The dots must be lit beforehand, or finding them out after the claim would prove nothing.
    for (const char* dot : {Dot, "event_shop", "EVENT"}) ASSERT_TRUE(IsLit(dot)) << dot;

    Tap("Button_Menu");
    Tap("Button_Packages");
    Tap(fmt::format("{}/Button_Buy", Page));
    // These checks stand before CloseRewards on purpose: the dots, the lock and the count must
    // already be right while the reward popup is still up.
    for (const char* dot : {Dot, "event_shop", "EVENT"}) EXPECT_FALSE(IsLit(dot)) << dot;
    EXPECT_TRUE(IsVisible(fmt::format("{}/Lock", Page)));
    EXPECT_THAT(TextOf(Page), HasSubstr("Sold Out"));
    EXPECT_THAT(TextOf(Page), HasSubstr("Daily 0/1"));
    CloseRewards();
    EXPECT_FALSE(TryTap(fmt::format("{}/Button_Buy", Page)));

    // The event shop writes the pack as sold when it opens, and its dot stays out.
    Back();
    Tap("Button_Events");
    Tap("EventPopupView/Button_EventShop");
    EXPECT_THAT(TextOf("ShopEventPopupView/Product_130001"), HasSubstr("Sold Out"));
    EXPECT_FALSE(IsLit(Dot));
}

TEST_F(ShopJourney, APackClaimedInTheEventShopShowsAsSoldWhenTheGuideOpens) {
    constexpr char Page[] = "EventPackageGuidePopupView/Product_130001";
    Tap("Button_Events");
    Tap("EventPopupView/Button_EventShop");
    Tap("ShopEventPopupView/Product_130001/Button_Buy");
    CloseRewards();
    Back();
    Back();

    // The guide was closed during the purchase, so what it shows now has to be written at its
    // opening and not by the claim.
    Tap("Button_Menu");
    Tap("Button_Packages");
    EXPECT_TRUE(IsVisible(fmt::format("{}/Lock", Page)));
    EXPECT_THAT(TextOf(Page), HasSubstr("Sold Out"));
    EXPECT_THAT(TextOf(Page), HasSubstr("Daily 0/1"));
    EXPECT_FALSE(TryTap(fmt::format("{}/Button_Buy", Page)));
}

// The icon and the count of each reward icon that a row of the slot shows, in order.
std::vector<std::pair<std::string, std::string>> ShownRewards(const ShopItemSlot& slot, std::string_view row) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const ShopRewardItemSlot* icon : slot.FindAll<ShopRewardItemSlot>(row)) {
        if (icon->IsShow())
            shown.emplace_back(icon->Find<Image>("ItemIcon").Picture(), icon->Find<Label>("Text_Count").Text());
    }
    return shown;
}

// Builds the list that ShownRewards is compared with. Items become the picture names the inventory
// gives for them, so the keys passed in must be ones it knows.
std::vector<std::pair<std::string, std::string>> IconsOf(const std::vector<std::pair<int, std::string>>& rewards) {
    std::vector<std::pair<std::string, std::string>> icons;
    for (const auto& [item, count] : rewards)
        icons.emplace_back(InventorySystem::Instance().GetItem(item).Icon(), count);
    return icons;
}

// Holds one slot for each screen that sells the product, and is empty when there is none, so a
// caller that takes at(0) relies on the product being laid out.
std::vector<const ShopItemSlot*> SlotsOf(int product) {
    std::vector<const ShopItemSlot*> slots;
    for (const ShopItemSlot* slot : Scenes::FindAll<ShopItemSlot>()) {
        if (slot->ShopItemKey() == product) slots.push_back(slot);
    }
    return slots;
}

TEST_F(ShopJourney, ARewardRowGivesMileageAnIconLikeAnyItem) {
    using namespace item_keys;
    const struct {
        int Product;
        std::size_t Slots;  // the shop tab's, or the event shop's and the guide's
        std::vector<std::pair<int, std::string>> Rewards;
    } cases[] = {
        {110001, 1, {{Diamond, "100"}, {FreeCoin, "10"}, {Mileage, "5"}}},
        {130002, 2, {{RouletteCoin, "15"}, {Diamond, "500"}, {Mileage, "33"}}},
    };
    for (const auto& [product, slots, rewards] : cases) {
        // Checked first because the loop below would pass without looking at anything if no slot
        // were found.
        ASSERT_EQ(SlotsOf(product).size(), slots) << product;
        for (const ShopItemSlot* slot : SlotsOf(product)) {
            EXPECT_EQ(ShownRewards(*slot, "RewardList"), IconsOf(rewards)) << product;
            // Mileage must stand in the row as an icon, and the slot's own mileage element must be
            // shown as well.
            EXPECT_TRUE(slot->Find("Mileage").IsActive()) << product;
        }
    }
}

// The keys of the two products whose rows the fixture below rewrites.
constexpr int UnknownOnly = 110004;
constexpr int UnknownFirst = 110005;

// Two packages whose rows hold an item that the inventory does not know: one in its daily rewards alone, the other
// before a known item in both of its rows.
class ShopWithUnknownRewards : public Journey {
protected:
    // Built on Journey and not on BattleJourney, so the table can be replaced in the launch step
    // and the game started only afterwards, in the constructor's body. The slots are then filled
    // from the changed rows.
    ShopWithUnknownRewards()
        : Journey({.OnLaunch = [] {
              constexpr int UnknownItem = 999999;
              // A copy is edited and handed over whole; the table in use is not changed in place.
              auto rows = Table<ShopDataTable>().Fields;
              rows.at(UnknownOnly).DailyRewards = {{UnknownItem, 1}};
              rows.at(UnknownFirst).DailyRewards = {{UnknownItem, 1}, {item_keys::Diamond, 300}};
              rows.at(UnknownFirst).Rewards = {{UnknownItem, 1}, {item_keys::FreeCoin, 20}};
              DatabaseManager::Instance().Substitute<ShopDataTable>(rows);
          }}) {
        StartGame(*this);
    }
};

TEST_F(ShopWithUnknownRewards, TheDailyCaptionShowsWithTheFirstDailyIconFilled) {
    const ShopItemSlot& unknownOnly = *SlotsOf(UnknownOnly).at(0);
    EXPECT_THAT(ShownRewards(unknownOnly, "RewardList_Daily"), testing::IsEmpty());
    // The caption belongs to the icons: with no daily icon filled, it has to stay hidden too.
    EXPECT_FALSE(unknownOnly.Find("RewardList_Daily/Text_Guide").IsActive());

    // An item that the inventory does not know takes no icon and leaves no gap.
    const ShopItemSlot& unknownFirst = *SlotsOf(UnknownFirst).at(0);
    EXPECT_EQ(ShownRewards(unknownFirst, "RewardList_Daily"), IconsOf({{item_keys::Diamond, "300"}}));
    EXPECT_TRUE(unknownFirst.Find("RewardList_Daily/Text_Guide").IsActive());
    EXPECT_EQ(ShownRewards(unknownFirst, "RewardList"), IconsOf({{item_keys::FreeCoin, "20"}}));
}

// The stamp lies on the buy button, clear of the name and of the purchases left, on every layout of a product.
TEST_F(ShopJourney, TheSoldOutStampLeavesTheNameAndTheCountReadable) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
    // at 10 and one starting at 10 fail the test 10 < 10.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
    };
    // Goes through the slots of all screens without opening them. Only the laid-out rectangles are
    // compared, so the products need not be sold out.
    for (const ShopItemSlot* slot : Scenes::FindAll<ShopItemSlot>()) {
        const Rect stamp = RectOf(slot->Find("Lock/SoldOut")).WorldRect();
        for (const char* label : {"Text_Title", "Text_Limit"}) {
            EXPECT_FALSE(overlap(stamp, RectOf(slot->Find(label)).WorldRect()))
                << RectOf(*slot).LayoutName() << " " << slot->ShopItemKey() << " " << label;
        }
    }
}

TEST_F(ShopJourney, OkToVisitTheShopOpensThePageThatSellsWhatWasMissing) {
    const auto askAndAccept = [this](int missingItem) {
        dialog_events::OnRequestShow::RequestShowPaymentRecommendation({}, {}, missingItem);
        Tap("WindowOkNoView/Button_Ok");
        WaitFor("ShopTapView", Patience);
    };
    Tap("Toggle_Shop");
    for (const auto& [missingItem, page] : {std::pair{item_keys::Diamond, "Page_Cash"},
                                            {item_keys::FreeCoin, "Page_Ads"},
                                            {item_keys::HolyGhostPiece, "Page_Goods"},
                                            {item_keys::Gold, "Page_Packages"}}) {
        // Each round starts from the mileage page, which none of the cases expects. Otherwise a
        // page left open by the round before could pass for one that the Ok had opened.
        Tap("ShopTapView/Toggle_Mileage");
        askAndAccept(missingItem);
        EXPECT_TRUE(IsVisible(fmt::format("ShopTapView/{}", page))) << missingItem;
    }

    // The shop itself asks when a product's price is more than the player has.
    Back();
    const auto& rows = Table<ShopDataTable>().Fields;
    // Looks for any unlocked product of the goods page priced in diamonds, so the test doesn't
    // depend on one key. The test gives the player no diamonds, and the purchase therefore ends in
    // the shop's own question.
    const auto pricedInDiamonds = std::ranges::find_if(rows, [](const auto& entry) {
        const ShopDataField& row = entry.second;
        return row.TabID == EShopItemType::Normal && row.Price_Goods01 == EShopGoodsType::Diamond &&
               row.LockType == ELockType::None;
    });
    ASSERT_NE(pricedInDiamonds, rows.end());
    Tap("Toggle_Shop");
    Tap("ShopTapView/Toggle_Goods");
    Tap(fmt::format("Product_{}/Button_Buy", pricedInDiamonds->first));
    Tap("WindowOkNoView/Button_Ok");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("ShopTapView/Page_Cash"));
}

TEST_F(ShopJourney, OnlyThePagesOfRealMoneySayThatNoMoneyIsTaken) {
    const std::string note = LocalizationManager::Localize(2130011);
    Tap("Toggle_Shop");
    for (const auto& [page, isNoted] :
         {std::pair{"Packages", true}, {"Ads", false}, {"Goods", false}, {"Cash", true}, {"Mileage", false}}) {
        Tap(fmt::format("ShopTapView/Toggle_{}", page));
        // Compares the presence of the note with the expected flag, so the three pages without
        // real prices fail if the note does appear.
        EXPECT_EQ(TextOf("ShopTapView").contains(note), isNoted) << page;
    }
}

TEST_F(ShopJourney, TheAdvertisementOfferWaitsForTheFieldAndComesOnceThenAfterEveryTenAds) {
    // Deleting the preference makes the offer count as never opened, so each call tests its stage
    // afresh. The wait gives an offer time to come up where one is due.
    const auto reach = [this](int stage) {
        MakeHeroMighty();
        Preferences::DeleteKey(AdsPackageGuidePopupPresenter::OpenedPreference);
        StageRewardSystem::Instance().SetBestStage(stage);
        Wait(10);
    };
    WaitUntil([] { return TutorialSystem::Instance().IsRunning(); }, "the first guide");
    // Stage 128 is one short of the stage that brings the offer, and 129 is the first that does.
    reach(128);
    EXPECT_FALSE(IsVisible(Offer));

    ComeBackAfter(0);  // A guide is not started twice.
    // The shop covers the field when the stage is reached, so the offer is held back until Back
    // returns to the field.
    Tap("Toggle_Shop");
    reach(129);
    EXPECT_FALSE(IsVisible(Offer));
    Back();
    WaitFor(Offer, 5);
    StageRewardSystem::Instance().SetBestStage(130);
    Wait(1);
    ASSERT_TRUE(IsVisible(Offer)) << "a stage clear must not snatch it away";
    Back();

    // Nine advertisements are not enough and the tenth brings the offer back.
    for (int i = 0; i < 9; ++i) TriggerEvent(ads_events::OnAdsWatched{});
    Wait(5);
    EXPECT_FALSE(IsVisible(Offer));
    TriggerEvent(ads_events::OnAdsWatched{});
    WaitFor(Offer, 5);
    Tap("AdPackageSlot/Button_Buy");
    CloseRewards();
    Back();
    // Once the package is bought, ten more advertisements bring nothing.
    for (int i = 0; i < 10; ++i) TriggerEvent(ads_events::OnAdsWatched{});
    Wait(5);
    EXPECT_FALSE(IsVisible(Offer));
}

TEST_F(ShopJourney, ADailyPopupComesAgainAfterAWholeDay) {
    Widget& popup = ViewLink::Resolve(Find("Button_Events"), "EventPopupView").RequireComponent<Widget>();
    // The shifts add up. The popup shows at hour 0, not at 23, and again at 24, when a whole day
    // has passed. Going back 48 hours puts the clock at -24, before the last showing, and it stays
    // hidden.
    for (const auto& [hours, isShown] : {std::pair{0, true}, {23, false}, {1, true}, {-48, false}}) {
        ShiftClock(hours * 3600);
        ShowOncePerDay(popup, "test");
        EXPECT_EQ(popup.IsShow(), isShown) << hours;
        // Hidden after each round, so that IsShow tells only what the latest call did.
        popup.Object().Hide();
    }
}

TEST_F(ShopJourney, ABingoRunEndsInOnePopupAndAQuitInItsMiddleLosesNothing) {
    const auto startRun = [this](int coins) {
        Script(fmt::format("grant {} {}", item_keys::BingoCoin, coins));
        Tap("BingoPopupView/Button_Coin");
    };
    Tap("Button_Events");
    Tap("Toggle_Bingo");
    Tap("BingoPopupView/Toggle_Repeat");
    {
        // The log lives only for this block and covers the short run alone.
        EventLog<reward_events::OnRequestShow> popups;
        startRun(7);
        CloseRewards();
        EXPECT_EQ(popups.size(), 1u);
        EXPECT_FALSE(IsVisible("WindowOkNoView"));
        // Seven coins open seven of the board's 25 cells, which leaves 18.
        EXPECT_EQ(BingoEventSystem::Instance().CurrentBingoProgressConfig().OpenCells().size(), 18u);
    }

    // The first board's reward is this chest, which nothing else gives so early.
    constexpr int HeroicArmorChest = 20014;
    startRun(30);
    Wait(1);
    // The buttons stay usable during a run.
    EXPECT_TRUE(Find("BingoPopupView/Button_Coin").RequireComponent<CostButton>().AcceptsInteraction());
    EXPECT_TRUE(Find("BingoPopupView/Button_Free").RequireComponent<CostButton>().AcceptsInteraction());
    // Twenty of the thirty coins are spent at this point: 18 fill the rest of the first board and
    // 2 go to the next one. The run is still going, so no summary has been shown yet.
    WaitUntil([] { return Owned(item_keys::BingoCoin) == 10; }, "the run to pass a full board");
    ASSERT_FALSE(IsVisible(Rewards));
    ComeBackAfter(0);
    EXPECT_EQ(Owned(item_keys::BingoCoin), 10);
    EXPECT_EQ(Owned(HeroicArmorChest), 1);
    // The new board has 25 - 2 = 23 cells left. The chest was earned in the middle of the run and
    // must be there although its popup never came.
    EXPECT_EQ(BingoEventSystem::Instance().CurrentBingoProgressConfig().OpenCells().size(), 23u);
}

TEST_F(ShopJourney, ADailyOrCoinBingoPlayPaysAtOnceAndLeavesTheButtonsAlone) {
    const EventLog<reward_events::OnRequestShow> popups;
    Script(fmt::format("grant {} 1", item_keys::BingoCoin));
    Tap("Button_Events");
    Tap("Toggle_Bingo");
    for (const char* button : {"BingoPopupView/Button_Free", "BingoPopupView/Button_Coin"}) {
        const auto shown = popups.size();
        Tap(button);
        // Nothing is waited for after the tap, so the popup has to be requested within the tap
        // itself.
        EXPECT_EQ(popups.size(), shown + 1) << button;
        for (const char* other : {"Button_Ads", "Button_Free", "Button_Coin"}) {
            EXPECT_TRUE(
                Find(std::string("BingoPopupView/") + other).RequireComponent<CostButton>().AcceptsInteraction())
                << button << " " << other;
        }
        CloseRewards();
    }
}

// The buttons are grey while the advertisement plays; its end pays at once and gives them back.
TEST_F(ShopJourney, AnAdvertisementBingoPlayHoldsTheButtonsOnlyWhileTheAdvertisementPlays) {
    const EventLog<reward_events::OnRequestShow> popups;
    const EventLog<ads_events::OnAdsWatched> watched;
    const auto usableButtons = [this] {
        int usable = 0;
        for (const char* button : {"Button_Ads", "Button_Free", "Button_Coin"}) {
            // Each button adds 0 or 1, so the sum runs from 0 to 3. The coin button is counted
            // although no coin is granted here: what is asked is whether it takes taps, not
            // whether the player can pay.
            usable += Find(std::string("BingoPopupView/") + button).RequireComponent<CostButton>().AcceptsInteraction();
        }
        return usable;
    };
    Tap("Button_Events");
    Tap("Toggle_Bingo");
    ASSERT_EQ(usableButtons(), 3);
    Tap("BingoPopupView/Button_Ads");
    WaitFor("AdCardView", Patience);
    EXPECT_EQ(usableButtons(), 0);
    EXPECT_TRUE(popups.empty());

    WaitUntil([&] { return !watched.empty(); }, "the advertisement's end", 10);
    // Read right after the advertisement's event, with no further wait, so the payment and the
    // release of the buttons must come along with it.
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(usableButtons(), 3);
    CloseRewards();
    EXPECT_EQ(BingoEventSystem::Instance().LeftAdBingoCount().Value(), 2);
}

TEST_F(ShopJourney, ABingoPrizeThatTheItemTableLacksLeavesItsSlotAsItWasAndThePageWorks) {
    constexpr int UnknownItem = 999999;
    auto cells = Table<EventBingoDataTable>().Fields;
    cells.at(1).RewardGoodsItemID01 = UnknownItem;
    DatabaseManager::Instance().Substitute<EventBingoDataTable>(cells);
    auto rewards = Table<EventBingoRewardDataTable>().Fields;
    rewards.begin()->second.RewardGoodsItemID01 = UnknownItem;
    DatabaseManager::Instance().Substitute<EventBingoRewardDataTable>(rewards);
    // The tables are replaced while the game is running, so it is left and entered again for the
    // board to be built from the changed rows.
    ComeBackAfter(0);

    Tap("Button_Events");
    Tap("Toggle_Bingo");
    Tap("BingoPopupView/Button_Free");
    CloseRewards();
    EXPECT_EQ(BingoEventSystem::Instance().LeftFreeBingoCount().Value(), 2);
    // The play still counts although a prize is unknown: one cell is collected and one free play
    // is used up.
    EXPECT_EQ(std::ranges::count_if(BingoEventSystem::Instance().Board().Slots(), &BingoBoardSlot::IsCollected), 1);
}

TEST_F(ShopJourney, TheWheelStopsOnWhatWasGrantedAndARunEndsInOneSummary) {
    MakeHeroMighty();
    Grants grants;
    EventLog<reward_events::OnRequestShow> popups;
    Tap("Button_Events");
    // With no coins in hand this only brings up a dialog, which Back closes before the free run
    // starts.
    Tap("RoulettePopupView/Button_Coin");
    WaitFor("WindowOkNoView", Patience);
    Back();
    Tap("RoulettePopupView/Toggle_Repeat");
    Tap("RoulettePopupView/Button_Free");
    CloseRewards();

    const ItemCounts won = GrantedBy("rouletteReward", grants);
    // With repeat on, one tap uses up all three free spins. That gives three grants but a single
    // popup, whose items are the three added together by kind.
    ASSERT_EQ(won.size(), 3u);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Items, MergeCounts(won));
    EXPECT_FALSE(IsLit("event_roulette"));

    const auto& sectors = Find("RoulettePopupView").RequireComponent<RoulettePopupView>().Sectors;
    // The sector highest on the screen is the one the wheel has stopped on. It must show the last
    // grant, since the earlier spins have been turned past.
    const auto* top = std::ranges::max(sectors, {}, [](auto* sector) { return RectOf(*sector).WorldPosition().y; });
    EXPECT_EQ(top->Find<Image>("ItemIcon").Picture(), InventorySystem::Instance().GetItem(won.back().first).Icon());
    EXPECT_EQ(top->Find<Label>("Text_Count").Text(), won.back().second.ToUnitString());

    Script(fmt::format("grant {} 3", item_keys::RouletteCoin));
    Tap("RoulettePopupView/Button_Coin");
    Wait(1);
    // Going back during the run stops it after the spin in progress. One of the three coins is
    // spent, and the summary must follow within a second.
    Back();
    WaitFor(Rewards, 1);
    EXPECT_EQ(Owned(item_keys::RouletteCoin), 2);
}

TEST_F(ShopJourney, HotTimeIsFreeOnceAndThenExtendedByAdvertisements) {
    MakeHeroMighty();
    Tap("Button_HotTime");
    EXPECT_EQ(TextOf("Text_RemainingTime"), "00:00:00");
    // The dot is lit while the free start is on offer, and taking it puts the dot out.
    EXPECT_TRUE(IsLit("HOT_TIME"));
    Tap("HotTimePopupView/Button_Free");
    EXPECT_FALSE(IsLit("HOT_TIME"));
    for (int ad = 0; ad < 2; ++ad) {
        Tap("HotTimePopupView/Button_Ads");
        WaitUntilGone("AdCardView");
    }
    Wait(1);
    // The free start and two advertisements add up to three hours. The clock is already running,
    // so it reads just under that, and only the hours and minutes are compared.
    EXPECT_THAT(TextOf("Text_RemainingTime"), testing::StartsWith("02:59:"));
    // After the second advertisement the button can no longer be tapped.
    EXPECT_FALSE(TryTap("HotTimePopupView/Button_Ads"));
}

}  // namespace
}  // namespace lf::playtest
