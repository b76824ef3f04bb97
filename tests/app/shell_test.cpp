/*
 * Exercises the systems a scene stands on: presenters bound to views, assets preloaded for sets of
 * systems, counted handles to loaded assets and pooled copies. Loads advance with the engine's
 * frames, so a test starts a task, steps the engine and then looks at the result. The handle rules
 * are tried on real templates and on a Sketch, whose load ends or fails when the test says so. The
 * fakes leave their traces in PerRun objects, which the tests read back.
 */
#include <gmock/gmock.h>

#include "app/presenters/presenter_manager.h"
#include "app/resources/addressable_instance.h"
#include "app/resources/pooling_manager.h"
#include "app/resources/resource_manager.h"
#include "app/systems/systems_assemble.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/scene/component_registry.h"

namespace lf {
namespace {

// PerRun is asked for by type, so a type of its own keeps these notes apart from any other string.
struct Notes : std::string {};

using Handle = AddressableInstance<ObjectTemplate>;

// An asset whose load ends when the test lets it, named after its key and the number of its load.
struct Sketch {
    std::string Name;
};
// The test steers the loader through the two flags and reads back how many loads were started.
struct SketchLoads {
    int started = 0;
    bool mayEnd = false;
    bool fails = false;
    // Weak, so that watching the sketch does not keep it alive.
    std::weak_ptr<const Sketch> last;
};

}  // namespace

// A specialization has to stand in the template's own namespace and come before its first use,
// which is why the unnamed namespace is closed above and opened again below.
template <>
struct AddressableLoader<Sketch> {
    static Task<std::shared_ptr<const Sketch>> Load(std::string key) {
        auto& loads = PerRun<SketchLoads>();
        // Taken when the load starts and counted over all keys: a second load named "a" gives
        // "a2", and a load of "b" after two others gives "b3".
        const int number = ++loads.started;
        // Even a load that may end at once takes a frame, so callers from the same frame find it
        // still running.
        co_await NextFrame();
        co_await WaitUntil([&loads] { return loads.mayEnd; });
        // Looked at after the wait, so the value at the end of the load decides.
        if (loads.fails) throw std::runtime_error("no sketch " + key);
        auto sketch = std::make_shared<const Sketch>(key + std::to_string(number));
        loads.last = sketch;
        co_return sketch;
    }
};

namespace {

using SketchHandle = AddressableInstance<Sketch>;

// A view whose presenter notes "+" and the object's name once presenters are initialized, and "-"
// and the name when it is released.
struct FakeView : Component, IView {
    struct Presenter : IPresenter {
        explicit Presenter(FakeView& owner) : View(owner) {}
        std::string_view SupportScenes() const override { return View.Scenes; }
        void Initialize(IView&) override {
            // The subscription comes before the throw, so a broken view's missing "+" shows that
            // its listener went away with the failed presenter.
            Subscriptions.Listen<PresenterManager::OnAfterPresenterInitialized>([this] { Note("+"); });
            if (View.Object().Name() == "broken") throw std::runtime_error("no such element");
        }
        void Release() override { Note("-"); }
        void AddDisposable(Subscription subscription) override { Subscriptions.Add(std::move(subscription)); }
        void Note(const char* sign) { PerRun<Notes>() += sign + View.Object().Name(); }
        FakeView& View;
        Scope Subscriptions;
    };
    explicit FakeView(std::string scenes) : Scenes(std::move(scenes)) {}
    PresenterType GetPresenterType() const override {
        // The method is const but the presenter needs a changeable view; the cast is valid because
        // the views are created non-const. The factory holds this, so it must not be called after
        // the view is gone.
        return [this] { return std::make_unique<Presenter>(const_cast<FakeView&>(*this)); };
    }
    std::string Scenes;
};

struct ShellTest : testing::Test {
    // Members are built before the constructor's body runs, so the scene opens in a live engine.
    ShellTest() { Scenes::OpenEmpty("Dungeon_Gold"); }
    Engine engine;
};

TEST_F(ShellTest, BindsHiddenViewsDestroysForeignAndBrokenOnesAndReleasesWithTheScene) {
    SceneObject::Create("a", nullptr, false).AddComponent<FakeView>("Prototype* , Dungeon*");
    // Without a star a name must match in full: "Dungeon" does not cover "Dungeon_Gold", whereas
    // "Dungeon*" above does, despite the blank before its comma.
    const Ref foreign(SceneObject::Create("foreign").AddComponent<FakeView>("Prototype, Dungeon"));
    const Ref broken(SceneObject::Create("broken").AddComponent<FakeView>("Dungeon_Gold"));

    auto& manager = CreateSystem<PresenterManager>();
    // Asked for before the binding starts, this waits for it; asked for afterwards, it is done at
    // once.
    Task<> waiter = manager.WaitForInitialize();
    const Task<> binding = manager.CreatePresenters();
    EXPECT_TRUE(waiter.IsRunning());
    engine.Step();
    EXPECT_FALSE(foreign || broken);
    // Two views were destroyed, but a view that merely belongs to other scenes is no error.
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(waiter.IsDone());
    EXPECT_TRUE(manager.WaitForInitialize().IsDone());

    Scenes::Unload("Dungeon_Gold");
    engine.Step();
    EXPECT_EQ(PerRun<Notes>(), "+a-a");
}

TEST_F(ShellTest, APersistentSystemKeepsItsPreloadedAssetFromSetToSet) {
    struct Loader : PersistentSingleton<Loader>, IPreloadableSystem {
        std::vector<ReservedPreloadDetail> GetPreloadAssetNames() const override { return {{"thing"}}; }
        void OnPreloaded(const PreloadedAssets& assets) override {
            PerRun<Notes>() += assets.at("thing").Template->Name;
        }
    };
    struct Set : SystemsAssemble {
        void Assemble() override { CreatePersistent<Loader>(); }
    } first, second;
    // An empty template is enough, as its name comes from the key.
    Assets::Substitute("templates/thing.json", "{}");

    first.Assemble();
    EXPECT_THROW(first.Assemble(), std::invalid_argument);
    const Task<> loading = first.Assembling();
    EXPECT_FALSE(loading.IsDone());
    engine.Step();

    // The assets are handed over before the second set assembles, so it finishes without a frame.
    // The system is told of them again, hence "thing" twice in the notes.
    first.MovePersistentAssets(second);
    second.Assemble();
    EXPECT_TRUE(second.Assembling().IsDone());
    EXPECT_EQ(PerRun<Notes>(), "thingthing");
}

TEST_F(ShellTest, AFailedLoadFailsAllWaitersAndAHandleReleasesOnlyItself) {
    const auto createTwo = [this] {
        std::array both{Handle::Create("wing"), Handle::Create("wing")};
        engine.StepFor(0.1);
        return both;
    };
    // The file does not exist yet, so the one load fails and both tasks rethrow its error. The
    // failure is not kept: once the file is there, Create succeeds.
    for (auto& failed : createTwo()) EXPECT_THROW(failed.Result(), std::runtime_error);

    Assets::Substitute("templates/wing.json", "{}");
    auto both = createTwo();
    Handle first = both[0].Result();
    Handle second = both[1].Result();
    const Handle copy = second;
    // Two holders exist, and the first Dispose takes one away. Were the repeated call counted too,
    // the asset would be gone while second still uses it.
    first.Dispose();
    first.Dispose();
    EXPECT_EQ(first.Key(), "wing") << "a holder that is not the last keeps its key and asset";
    EXPECT_EQ(first->Name, "wing");
    EXPECT_EQ(second->Name, "wing") << "the second Dispose of one handle let go of nothing more";

    second.Dispose();
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(second.Key(), "empty");
    EXPECT_THROW(*first, std::logic_error);
    EXPECT_THROW(*copy, std::logic_error) << "a copy of a handle is no holder of its own";
}

TEST_F(ShellTest, TheLastHandleReleasesItsTemplateAndCopiesOfItStillClone) {
    const auto create = [this] {
        Task<Handle> load = Handle::Create("wing");
        engine.StepFor(0.1);
        return load.Result();
    };
    Assets::Substitute("templates/wing.json", R"({"children": {"Feather": {}, "Quill": {}}})");
    Handle first = create();
    Handle second = create();
    SceneObject& copy = first->Instantiate();
    // A child of a copy is kept as well, to show that a part can be cloned without its whole.
    SceneObject& part = second->Instantiate().Child(1);
    first.Dispose();
    second.Dispose();

    // The changed file tells the two templates apart: Plume can only appear if the old one was
    // really released and the key loaded again, while clones of the earlier copies still have
    // Feather and Quill.
    Assets::Substitute("templates/wing.json", R"({"children": {"Plume": {}}})");
    const Handle reloaded = create();
    ASSERT_EQ(reloaded->Children.size(), 1u);
    EXPECT_EQ(reloaded->Children.front().Name, "Plume");
    const SceneObject& clone = copy.Clone();
    ASSERT_EQ(clone.ChildCount(), 2);
    EXPECT_EQ(clone.Child(0).Name(), "Feather");
    EXPECT_EQ(part.Clone().Name(), "Quill");
}

// Disposes of the handle in the same go in which the load reaches it, before a caller behind it
// can take its own. The key is passed by value because a coroutine may outlive the caller's
// string.
Task<> TakeAndLetGo(std::string key) {
    Handle taken = co_await Handle::Create(key);
    taken.Dispose();
}

TEST_F(ShellTest, ACallerWhoseLoadIsLetGoBeforeItLooksLoadsTheAssetAnew) {
    Assets::Substitute("templates/wing.json", "{}");
    const Task<> letGo = TakeAndLetGo("wing");
    Task<Handle> late = Handle::Create("wing");
    // Long enough for two loads in a row: the one let go and the one the late caller then starts
    // itself.
    engine.StepFor(0.1);
    ASSERT_TRUE(letGo.IsDone());
    EXPECT_EQ(late.Result()->Name, "wing");
}

TEST_F(ShellTest, CallersThatComeWhileALoadRunsWaitForItFrameByFrameAndAllButTheFirstAreCounted) {
    auto& loads = PerRun<SketchLoads>();
    Task<SketchHandle> first = SketchHandle::Create("a");
    // One frame passes first, so the second caller meets a load already under way.
    engine.Step();
    Task<SketchHandle> second = SketchHandle::Create("a");
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    EXPECT_TRUE(first.IsRunning() && second.IsRunning());

    loads.mayEnd = true;
    engine.Step();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    SketchHandle one = first.Result();
    SketchHandle two = second.Result();
    // Both callers got the sketch of load 1, so the second started none.
    EXPECT_EQ(two->Name, "a1");
    one.Dispose();
    EXPECT_EQ(two->Name, "a1");
    two.Dispose();
    EXPECT_TRUE(two.IsEmpty());

    Task<SketchHandle> again = SketchHandle::Create("a");
    engine.Step();
    EXPECT_EQ(again.Result()->Name, "a2");
    EXPECT_EQ(loads.started, 2);
}

TEST_F(ShellTest, ALoadGoesOnWhenItsFirstCallerIsCancelledAndItsFailureReachesEveryoneWaiting) {
    auto& loads = PerRun<SketchLoads>();
    loads.mayEnd = true;
    Task<SketchHandle> cancelled = SketchHandle::Create("a");
    Task<SketchHandle> waiting = SketchHandle::Create("a");
    // The load does not belong to the task that began it, so cancelling that task must leave it
    // running for the other caller.
    cancelled.Cancel();
    engine.Step();
    SketchHandle held = waiting.Result();
    EXPECT_EQ(held->Name, "a1");
    held.Dispose();
    EXPECT_TRUE(held.IsEmpty()) << "the caller who came second is the first holder";

    loads.fails = true;
    std::array failing{SketchHandle::Create("b"), SketchHandle::Create("b"), SketchHandle::Create("b")};
    engine.Step();
    for (auto& failed : failing) EXPECT_THROW(failed.Result(), std::runtime_error);
    loads.fails = false;
    Task<SketchHandle> retried = SketchHandle::Create("b");
    engine.Step();
    // Load 1 was "a", load 2 failed for all three callers and load 3 is the retry.
    EXPECT_EQ(retried.Result()->Name, "b3") << "one load for the three who failed, and one more";
}

TEST_F(ShellTest, ALoadThatEveryCallerLeftIsLetGoWhenItEnds) {
    auto& loads = PerRun<SketchLoads>();
    Task<SketchHandle> left = SketchHandle::Create("a");
    // Lets the load get under way before its one caller leaves.
    engine.Step();
    left.Cancel();
    loads.mayEnd = true;
    engine.Step();
    EXPECT_TRUE(loads.last.expired()) << "nobody holds the sketch, so nothing keeps it";

    Task<SketchHandle> again = SketchHandle::Create("a");
    engine.Step();
    SketchHandle held = again.Result();
    EXPECT_EQ(held->Name, "a2");
    held.Dispose();
    EXPECT_TRUE(held.IsEmpty()) << "the one who came later is its only holder";
}

// The count goes 0, 2, 1, 0: a discount at zero is refused and changes nothing, so the count
// cannot fall below it.
TEST(AddressableInstanceWrapperTest, CountsAboveZeroOnly) {
    AddressableInstanceWrapper wrapper = AddressableInstanceWrapper::Empty();
    EXPECT_TRUE(wrapper.IsEmpty());
    EXPECT_FALSE(wrapper.TryDiscounting());
    wrapper.Counting();
    wrapper.Counting();
    EXPECT_TRUE(wrapper.TryDiscounting());
    EXPECT_TRUE(wrapper.TryDiscounting());
    EXPECT_FALSE(wrapper.TryDiscounting());
    // Emptiness is about the instance held, not the count: this wrapper was never counted and
    // still is not empty.
    EXPECT_FALSE(AddressableInstanceWrapper(std::make_unique<Handle>()).IsEmpty());
}

TEST_F(ShellTest, PoolableCopiesAreReusedAndThePoolGrows) {
    ComponentRegistry::Get().Add<Poolable>();
    // Instantiate("coin") finds this file, so plain names are looked up under Prefabs.
    Assets::Substitute("templates/Prefabs/coin.json", R"({"components": {"Poolable": {}}})");
    auto& pools = CreateSystem<PoolingManager>();
    const auto& resources = CreateSystem<ResourceManager>();

    SceneObject* first = resources.Instantiate("coin");
    for (int i = 0; i < 10; ++i) resources.Instantiate("coin");
    resources.Destroy(first);
    EXPECT_EQ(resources.Instantiate("coin"), first);
    // The first copy and ten more make eleven; the one given back and taken again is not counted
    // twice.
    EXPECT_EQ(pools.PopList<Poolable>(*pools.GetOriginal("coin")).size(), 11);
    // The coin already has a pool from its first Instantiate, so a second one is refused.
    EXPECT_THROW(pools.CreatePool(*pools.GetOriginal("coin"), 1), std::invalid_argument);
    const auto roots = Scenes::RootsOf("Dungeon_Gold");
    const auto holder = std::ranges::find(roots, "@Pool_Root", &SceneObject::Name);
    ASSERT_NE(holder, roots.end());
    EXPECT_EQ((*holder)->ChildCount(), 1) << "A refused pool leaves no holder";
    EXPECT_EQ(resources.Instantiate("missing"), nullptr);
}

}  // namespace
}  // namespace lf
