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

struct Notes : std::string {};

struct FakeView : Component, IView {
    struct Presenter : IPresenter {
        explicit Presenter(FakeView& owner) : View(owner) {}
        std::string_view SupportScenes() const override { return View.Scenes; }
        void Initialize(IView&) override {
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
        return [this] { return std::make_unique<Presenter>(const_cast<FakeView&>(*this)); };
    }
    std::string Scenes;
};

struct ShellTest : testing::Test {
    ShellTest() { Scenes::OpenEmpty("Dungeon_Gold"); }
    Engine engine;
};

TEST_F(ShellTest, BindsHiddenViewsDestroysForeignAndBrokenOnesAndReleasesWithTheScene) {
    SceneObject::Create("a", nullptr, false).AddComponent<FakeView>("Prototype* , Dungeon*");
    const Ref foreign(SceneObject::Create("foreign").AddComponent<FakeView>("Prototype, Dungeon"));
    const Ref broken(SceneObject::Create("broken").AddComponent<FakeView>("Dungeon_Gold"));

    auto& manager = CreateSystem<PresenterManager>();
    Task<> waiter = manager.WaitForInitialize();
    const Task<> binding = manager.CreatePresenters();
    EXPECT_TRUE(waiter.IsRunning());
    engine.Step();
    EXPECT_FALSE(foreign || broken);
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
    Assets::Substitute("templates/thing.json", "{}");

    first.Assemble();
    EXPECT_THROW(first.Assemble(), std::invalid_argument);
    const Task<> loading = first.Assembling();
    EXPECT_FALSE(loading.IsDone());
    engine.Step();

    first.MovePersistentAssets(second);
    second.Assemble();
    EXPECT_TRUE(second.Assembling().IsDone());
    EXPECT_EQ(PerRun<Notes>(), "thingthing");
}

TEST_F(ShellTest, AFailedLoadFailsAllWaitersAndAHandleReleasesOnlyItself) {
    const auto createTwo = [this] {
        std::array both{AddressableInstance::Create("wing"), AddressableInstance::Create("wing")};
        engine.StepFor(0.1);
        return both;
    };
    for (auto& failed : createTwo()) EXPECT_THROW(failed.Result(), std::runtime_error);

    Assets::Substitute("templates/wing.json", "{}");
    auto both = createTwo();
    AddressableInstance first = both[0].Result();
    const AddressableInstance second = both[1].Result();
    first.Dispose();
    first.Dispose();
    EXPECT_THROW(*first, std::logic_error);
    EXPECT_EQ(second->Name, "wing");
}

TEST_F(ShellTest, TheLastHandleReleasesItsTemplateAndCopiesOfItStillClone) {
    const auto create = [this] {
        Task<AddressableInstance> load = AddressableInstance::Create("wing");
        engine.StepFor(0.1);
        return load.Result();
    };
    Assets::Substitute("templates/wing.json", R"({"children": {"Feather": {}, "Quill": {}}})");
    AddressableInstance first = create();
    AddressableInstance second = create();
    SceneObject& copy = first->Instantiate();
    SceneObject& part = second->Instantiate().Child(1);
    first.Dispose();
    second.Dispose();

    Assets::Substitute("templates/wing.json", R"({"children": {"Plume": {}}})");
    const AddressableInstance reloaded = create();
    ASSERT_EQ(reloaded->Children.size(), 1u);
    EXPECT_EQ(reloaded->Children.front().Name, "Plume");
    const SceneObject& clone = copy.Clone();
    ASSERT_EQ(clone.ChildCount(), 2);
    EXPECT_EQ(clone.Child(0).Name(), "Feather");
    EXPECT_EQ(part.Clone().Name(), "Quill");
}

TEST_F(ShellTest, PoolableCopiesAreReusedAndThePoolGrows) {
    ComponentRegistry::Get().Add<Poolable>();
    Assets::Substitute("templates/Prefabs/coin.json", R"({"components": {"Poolable": {}}})");
    auto& pools = CreateSystem<PoolingManager>();
    const auto& resources = CreateSystem<ResourceManager>();

    SceneObject* first = resources.Instantiate("coin");
    for (int i = 0; i < 10; ++i) resources.Instantiate("coin");
    resources.Destroy(first);
    EXPECT_EQ(resources.Instantiate("coin"), first);
    EXPECT_EQ(pools.PopList<Poolable>(*pools.GetOriginal("coin")).size(), 11);
    EXPECT_THROW(pools.CreatePool(*pools.GetOriginal("coin"), 1), std::invalid_argument);
    const auto roots = Scenes::RootsOf("Dungeon_Gold");
    const auto holder = std::ranges::find(roots, "@Pool_Root", &SceneObject::Name);
    ASSERT_NE(holder, roots.end());
    EXPECT_EQ((*holder)->ChildCount(), 1) << "A refused pool leaves no holder";
    EXPECT_EQ(resources.Instantiate("missing"), nullptr);
}

}  // namespace
}  // namespace lf
