/*
 * Checks the base that screens are built on: subscriptions owned by presenters, binding of views,
 * queries by key, element pools, popups with the back key, and links between layouts. Small sample
 * views and presenters stand for real screens and are registered by the fixture, so that inline
 * layouts can name them. Most tests load their layouts first and bind afterwards, since binding
 * creates the presenters. Pool tests need no binding and watch what is made through the pool's
 * creation signal.
 */
#include "engine/core/spare_time.h"
#include "ui/framework/screens/backable_button_helper.h"
#include "ui/framework/screens/element_pool.h"
#include "ui/framework/screens/queryable_view.h"
#include "ui/framework/screens/reactive_utils.h"
#include "ui/screen_fixture.h"

namespace lf {

using testing::ElementsAre;

// An event with no content; tests only count its listeners.
struct Ping {};

struct SamplePopupView : BasePopupView {};
struct SamplePopupPresenter : Presenter<SamplePopupView> {
    void OnInitialize() override {}
};

struct SampleTabView : BaseView {};
struct SampleTabPresenter : Presenter<SampleTabView> {
    // Listens first and looks for a missing element afterwards, so that a failed binding leaves a
    // listener to clean up.
    void OnInitialize() override {
        Listen<Ping>([] {});
        if (View().Object().Name() == "Faulty") View().Find("Missing");
    }
};

struct SampleQueryView : BaseView, IQueryableView {
    // Fills the list from elements whose keys start with the given name and go on with a number.
    void InitializeQuery() override { Shines = GetList<Image>("Shine"); }
    std::vector<Image*> Shines;
};
struct SampleQueryPresenter : Presenter<SampleQueryView> {
    void OnInitialize() override {}
};

namespace {

class ScreensTest : public ScreenTest {
protected:
    ScreensTest() {
        RegisterScreens<SamplePopupPresenter, SampleTabPresenter, SampleQueryPresenter>(ComponentRegistry::Get());
    }

    static BasePopupView& LoadPopup(const std::string& name) {
        return Require<BasePopupView>(LoadQml(name, "Popup { view: 'SamplePopupView'; objectName: '" + name + "' }"));
    }
};

TEST(ReactiveUtilsTest, AStartValueComesBeforeTheSourcesOwn) {
    Signal<int> source;
    std::vector<int> seen;
    {
        // The start value 7 arrives on subscribing, before the source has sent anything. The inner
        // scope ends the subscription, so the 4 sent later is not seen.
        const Subscription following = SubscribeAndStart(source, 7, [&seen](int value) { seen.push_back(value); });
        source.Emit(3);
    }
    source.Emit(4);
    EXPECT_THAT(seen, testing::ElementsAre(7, 3));
}

TEST(ReactiveUtilsTest, AddToHandsEverySubscriptionOverAndNamesWhatIsMissing) {
    // Declared before the presenter and so destroyed after it: subscriptions that end with the
    // presenter still find the list.
    std::vector<int> ended;
    SamplePopupPresenter presenter;
    const auto ending = [&ended](int which) { return Subscription([&ended, which] { ended.push_back(which); }); };
    AddTo(ending(1), &presenter);
    std::vector<Subscription> more;
    more.push_back(ending(2));
    more.push_back(ending(3));
    AddTo(std::move(more), &presenter);

    // Gives the text of the exception, which names the missing argument, or the word nothing when
    // none is thrown.
    const auto missing = [](auto add) {
        try {
            add();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("nothing");
    };
    EXPECT_EQ(missing([&] { AddTo(Subscription(), &presenter); }), "disposable");
    EXPECT_EQ(missing([&] { AddTo(ending(4), nullptr); }), "presenter");
    // A missing presenter is an error even when there is nothing to hand over.
    EXPECT_EQ(missing([&] { AddTo(std::vector<Subscription>(), nullptr); }), "presenter");
    // Only 4 has ended: the presenter still holds 1, 2 and 3 at this point.
    EXPECT_THAT(ended, ElementsAre(4)) << "A subscription that no presenter takes ends at once";
}

TEST_F(ScreensTest, FailedBindingIsLoggedAndLeavesNoListener) {
    const Ref faulty = LoadQml("Faulty", "ViewRoot { view: 'SampleTabView'; objectName: 'Faulty' }");
    LoadQml("Sound", "ViewRoot { view: 'SampleTabView' }");
    Bind();
    // Tells the fixture that the one logged error belongs to this test.
    expectedErrors = 1;
    EXPECT_FALSE(faulty);
    // The faulty presenter had already begun to listen, so a count of 1 means its listener was
    // removed and the sound one's kept.
    EXPECT_EQ(EventBus::ListenerCount<Ping>(), 1);

    PresenterManager::Instance().Object().Hide();
    EXPECT_EQ(EventBus::ListenerCount<Ping>(), 0);
}

TEST_F(ScreensTest, QueryListsStopAtTheFirstGap) {
    auto& view = Require<SampleQueryView>(LoadQml("Query", R"(ViewRoot { view: 'SampleQueryView'
        Repeater { model: ['Shine00', ' Shine01 ', 'Shine03']
            Image { Attach { type: 'QueryableElement'; property string key: modelData } } } })"));
    Bind();
    // Spaces around a key are ignored, so the first two count. Shine02 is missing, so the list
    // stops there and never reaches Shine03.
    EXPECT_EQ(view.Shines.size(), 2);
}

TEST_F(ScreensTest, QueryCopyIsEnteredOnlyUnderANewKey) {
    auto& view = Require<SampleQueryView>(LoadQml("Query", R"(ViewRoot { view: 'SampleQueryView'
        Template { Image { Attach { type: 'QueryableElement'; property string key: 'Shine00' } } } })"));
    Bind();
    const Image& plain = view.Copy<Image>("Shine00");
    Image& entered = view.Copy<Image>("Shine00", "Shine01");
    engine.Step();
    // A copy made without a new key loses its queryable component, or two elements would claim the
    // same key.
    EXPECT_EQ(plain.Object().GetComponent<QueryableElement>(), nullptr);
    EXPECT_THAT(view.GetList<Image>("Shine"), ElementsAre(view.Shines.front(), &entered));
    // The key was taken by the copy entered above, so using it again is refused.
    EXPECT_THROW(view.Copy<Image>("Shine00", "Shine01"), std::invalid_argument);
}

TEST_F(ScreensTest, APoolCountsWhatItReservesAndMakesEachCloneInItsPlaceWhenFirstUsed) {
    SceneObject& root = LoadQml("Pool", R"(Item { Column { objectName: 'List'
        Template { Item { objectName: 'Card'; width: 10; height: 10 } } } })");
    RectTransform& original = Element<RectTransform>(root, "Card");
    ElementPool<RectTransform> pool(original, 2);
    std::vector<int> made;
    scope.Observe(pool.OnCreated, [&made](RectTransform*, int place) { made.push_back(place); });

    // Reserving raises the capacity only; no clone is made and no creation is announced.
    pool.Reserve(4);
    EXPECT_EQ(pool.Capacity(), 4);
    EXPECT_TRUE(made.empty());
    EXPECT_THROW(pool[0], std::out_of_range) << "a plain look-up makes nothing";
    // What comes under the list meanwhile stays after the pool's clones.
    Clone(original).Object().SetName("Footer");
    pool.Take();
    // Asking for place 2 also makes place 1 before it, so clones always come in order. Unlike a
    // place that is taken, it stays hidden.
    RectTransform& third = pool.GetOrMake(2);
    EXPECT_THAT(made, ElementsAre(0, 1, 2));
    EXPECT_FALSE(third.Object().IsActive());

    std::vector<std::string> order;
    for (const SceneObject* child : original.Object().Parent()->Children()) order.push_back(child->Name());
    EXPECT_THAT(order, ElementsAre("Card", "Card", "Card", "Card", "Footer"));
    // The original is child 0 and not part of this pool, so pool place 1 is child 2.
    EXPECT_EQ(&pool[1].Object(), original.Object().Parent()->Children()[2]);

    // Five places exceed the capacity of 4, which grows by the 2 given at construction to 6. Only
    // places 3 and 4 are made now.
    pool.Resize(5);
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(pool.Capacity(), 6);
    EXPECT_THAT(made, ElementsAre(0, 1, 2, 3, 4));
    pool.DestroyAll();
    EXPECT_EQ(pool.Capacity(), 0);
}

TEST_F(ScreensTest, APoolWhoseOriginalIsTheFirstPlaceShowsItAndKeepsIt) {
    SceneObject& root = LoadQml("Pool", R"(Item { Column { objectName: 'List'
        Template { Item { objectName: 'Card'; width: 10; height: 10 } } } })");
    RectTransform& original = Element<RectTransform>(root, "Card");
    ElementPool<RectTransform> pool(original, ElementPool<RectTransform>::EOriginal::FirstPlace);
    EXPECT_FALSE(original.Object().IsActive());
    pool.Reserve(2);
    EXPECT_EQ(&pool.Take(), &original);
    EXPECT_TRUE(original.Object().IsActive());
    pool.Take();
    // Two places in use but only one clone, because the original itself is place 0.
    EXPECT_EQ(original.Object().Parent()->ChildCount(), 2);

    pool.DestroyAll();
    engine.Step();
    // The step lets the destruction finish. The clone is gone, while the original is kept, hidden,
    // for the next use.
    EXPECT_EQ(original.Object().Parent()->ChildCount(), 1);
    EXPECT_FALSE(original.Object().IsActive());
    EXPECT_EQ(pool.MadeCount(), 0);
}

// What OnCreated wires stays wired once: the original outlives every start again, and is announced only the first time.
TEST_F(ScreensTest, APoolThatStartsAgainAnnouncesItsFirstPlaceOnce) {
    SceneObject& root = LoadQml("Pool", R"(Item { Column { objectName: 'List'
        Template { Item { objectName: 'Card'; width: 10; height: 10 } } } })");
    RectTransform& original = Element<RectTransform>(root, "Card");
    ElementPool<RectTransform> pool(original, ElementPool<RectTransform>::EOriginal::FirstPlace);
    std::vector<int> made;
    scope.Observe(pool.OnCreated, [&made](RectTransform*, int place) { made.push_back(place); });
    for (int round = 0; round < 2; ++round) {
        pool.DestroyAllAndReserveInSpareTime(2);
        pool.Resize(2);
        engine.Step();
    }
    // The first round announces 0 and 1. In the second the original is still there and only the
    // clone at place 1 is made anew.
    EXPECT_THAT(made, ElementsAre(0, 1, 1));
}

// A scene that goes while its pool waits for spare time: the work ends, and nothing is made under a doomed parent.
TEST_F(ScreensTest, APoolWhoseSceneIsDestroyedWhileItIsPreparedMakesNothingMore) {
    SceneObject& root = LoadQml("Pool", R"(Item { Column { objectName: 'List'
        Template { Item { objectName: 'Card'; width: 10; height: 10 } } } })");
    ElementPool<RectTransform> pool(Element<RectTransform>(root, "Card"));
    pool.Reserve(3);
    pool.PrepareInSpareTime();
    root.Destroy();
    // The pool is still alive here, so its own end cannot be what cancels the work: the work has
    // to notice that the scene is going.
    SpareTime::Spend();
    EXPECT_EQ(pool.MadeCount(), 0);
    EXPECT_FALSE(SpareTime::HasWork());
    engine.Step();
}

TEST_F(ScreensTest, APoolPreparedInSpareTimeMakesItsPlacesAfterDrawnFramesInTheirOrder) {
    SceneObject& root = LoadQml("Pool", R"(Item { Column { objectName: 'List'
        Template { Item { objectName: 'Card'; width: 10; height: 10 } } } })");
    ElementPool<RectTransform> pool(Element<RectTransform>(root, "Card"));
    std::vector<int> made;
    scope.Observe(pool.OnCreated, [&made](RectTransform*, int place) { made.push_back(place); });

    pool.Reserve(3);
    pool.PrepareInSpareTime();
    engine.Step();
    EXPECT_TRUE(made.empty()) << "nothing before a frame is drawn";
    // Taking a place makes it at once, ahead of the waiting work, which must then make only places
    // 1 and 2.
    pool.Take();
    SpareTime::Spend();
    EXPECT_THAT(made, ElementsAre(0, 1, 2));
    // Prepared places are made but not in use: the count stays at the one taken, and the others
    // remain hidden.
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_FALSE(pool[2].Object().IsActive());
    EXPECT_FALSE(SpareTime::HasWork());

    // A pool emptied and reserved again is prepared again only when asked.
    pool.DestroyAll();
    pool.Reserve(2);
    engine.Step();
    SpareTime::Spend();
    EXPECT_EQ(pool.MadeCount(), 0);
}

TEST_F(ScreensTest, ShowingDuringTheExitFinishesItFirst) {
    auto& popup = LoadPopup("Mail");
    Bind();
    std::vector<std::string> events;
    scope.Observe(popup.OnShowEvent, [&] { events.emplace_back("show"); });
    scope.Observe(popup.OnHideEvent, [&] { events.emplace_back("hide"); });

    popup.Show();
    // The entrance starts 100 below the resting place and slides up to 0.
    EXPECT_EQ(RectOf(popup).AnchoredPosition().y, -100);
    popup.Hide();
    engine.StepFor(0.1);
    EXPECT_TRUE(popup.IsShow());
    // The exit is still running, so the popup counts as shown. Showing it again must first finish
    // that exit, which is why hide is announced before the second show; an exit left running could
    // still move or fade the reopened popup.
    popup.Show();
    engine.StepFor(1);

    EXPECT_THAT(events, ElementsAre("show", "hide", "show"));
    EXPECT_TRUE(popup.IsShow());
    EXPECT_EQ(RectOf(popup).AnchoredPosition().y, 0);
    EXPECT_EQ(Require<CanvasGroup>(popup).Alpha(), 1);
}

TEST_F(ScreensTest, PopupOpensAndClosesWhileTheGameStandsStill) {
    auto& popup = LoadPopup("Mail");
    Bind();
    // With game time stopped, the entrance and the exit can only finish if they run on real time.
    Time::SetTimeScale(0);
    popup.Show();
    engine.StepFor(0.3);
    EXPECT_EQ(Require<CanvasGroup>(popup).Alpha(), 1);
    Tap(*popup.CloseButton());
    engine.StepFor(0.3);
    EXPECT_FALSE(popup.IsShow());
}

TEST_F(ScreensTest, BackKeyClosesTheNewestPopupOnly) {
    auto& first = LoadPopup("First");
    auto& second = LoadPopup("Second");
    Bind();
    // Shown in the opposite order to their loading, so newest has to mean last shown and not last
    // loaded.
    second.Show();
    first.Show();

    PressBack();
    engine.StepFor(0.3);
    EXPECT_FALSE(first.IsShow());
    EXPECT_TRUE(second.IsShow());

    first.Show();
    // Closes every open popup at once and must leave the stack empty, or a later back press would
    // reach a closed one.
    BackableButtonHelper::BackAll();
    engine.StepFor(0.3);
    EXPECT_FALSE(first.IsShow() || second.IsShow());
    EXPECT_EQ(BackableButtonHelper::GetStackCount(), 0);
}

TEST_F(ScreensTest, LinksReachLayoutsThatAreLoadedLater) {
    // The links name layouts that do not exist yet, so they can be resolved only when everything
    // is bound.
    auto& menu = LoadQml("Menu", R"(View {
        TabStrip { allowSwitchOff: true
            TabButton { objectName: 'ToBag'; Link { shows: 'Bag' } }
            TabButton { objectName: 'ToShop'; Link { shows: 'Shop' } } }
        ActionButton { objectName: 'ToMail'; y: 200; Link { opens: 'Mail' } } })");
    auto& bag = LoadQml("Bag", "TabPanel { view: 'SampleTabView'; objectName: 'Bag' }");
    auto& shop = LoadQml("Shop", "TabPanel { view: 'SampleTabView'; objectName: 'Shop' }");
    auto& mail = LoadPopup("Mail");
    Bind();

    Tap(Element(menu, "ToBag"));
    EXPECT_TRUE(bag.IsActive());
    Tap(Element(menu, "ToShop"));
    EXPECT_TRUE(shop.IsActive() && !bag.IsActive());
    // Back closes the tab's panel and must switch its toggle off too, which the strip's
    // allowSwitchOff permits. Otherwise the tab would look chosen with no panel open.
    PressBack();
    EXPECT_FALSE(shop.IsActive());
    EXPECT_FALSE(Element<Toggle>(menu, "ToShop").IsOn());

    Tap(Element(menu, "ToMail"));
    EXPECT_TRUE(mail.IsShow());
}

}  // namespace
}  // namespace lf
