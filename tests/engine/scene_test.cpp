/*
 * Builds small object trees in a live Engine and checks component callbacks, templates, lookups,
 * transforms and scene loads. Probe and Keeper write into a diary held by PerRun, and TakeDiary
 * hands the text over and empties it, so each comparison covers only what happened since the last
 * take. The fixture registers both components, because the templates and scenes name them in JSON.
 * Many expectations hinge on whether a step of the engine has run yet, so the order of steps and
 * takes matters.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object_utils.h"
#include "engine/scene/singleton.h"

namespace lf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// PerRun is asked by type alone, so the diary has a type of its own instead of sharing a plain
// std::string.
struct Diary : std::string {};
std::string TakeDiary() { return std::exchange(PerRun<Diary>(), {}); }

// Writes a diary word for each lifecycle call except Update, which only counts, so that the number
// of frames stepped does not change the text. Props left out of the JSON read as 0.
struct Probe : Component {
    explicit Probe(const Props& props = Props::object())
        : Size(props.value("size", 0)), Weight(props.value("weight", 0)) {}
    void Write(const char* what) { PerRun<Diary>() += Object().Name() + "." + what + " "; }
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("on"); }
    void Start() override { Write("start"); }
    void Update() override { ++Updates; }
    void OnDisable() override { Write("off"); }
    void OnDestroy() override { Write("destroy"); }
    int Size, Weight, Updates = 0;
};

// Leaves one word whenever it is enabled, so a second Keeper coming alive would show up as a
// second word.
struct Keeper : PersistentSingleton<Keeper> {
    void OnEnable() override { PerRun<Diary>() += "keeper "; }
};

struct SceneTest : testing::Test {
    SceneTest() { ComponentRegistry::Get().Add<Probe, Keeper>(); }
    Engine engine;
};

TEST_F(SceneTest, CallbacksFollowTheActiveFlagsAndDestructionWaitsForTheEndOfTheFrame) {
    // Created inactive, which holds back even Awake for it and for the child under it.
    auto& parent = SceneObject::Create("p", nullptr, false);
    parent.AddComponent<Probe>();
    const Ref child(SceneObject::Create("c", &parent).AddComponent<Probe>());
    EXPECT_EQ(TakeDiary(), "");

    parent.Show();
    engine.Step();
    // Each phase goes through parent and child before the next phase begins.
    EXPECT_EQ(TakeDiary(), "p.awake c.awake p.on c.on p.start c.start ");
    child->Object().Hide();
    engine.Step();
    child->Object().Show();
    // The first step ran both Start and an Update; the second found the child hidden and added
    // none.
    EXPECT_EQ(child->Updates, 1);

    child->Object().Destroy();
    parent.Destroy();
    // These words come from hiding and showing the child. Destroy itself writes nothing until the
    // step ends, and then the parent goes first although the child was destroyed before it. The
    // child, marked twice, still gets each callback once.
    EXPECT_EQ(TakeDiary(), "c.off c.on ");
    engine.Step();
    EXPECT_EQ(TakeDiary(), "p.off c.off p.destroy c.destroy ");
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, WaitsTweensAndListenersEndWithOneUseOrWithTheirOwner) {
    struct OnPing {};
    auto& probe = SceneObject::Create("p").AddComponent<Probe>();
    // Tied to the enabled state, so hiding ends the wait and showing again does not bring it back.
    probe.WhileEnabled().Run(After(0.1, [&] { probe.Write("stale"); }));
    probe.Object().Hide();
    probe.Object().Show();
    // Destroys the owner from inside a raise that the owner's own tween sets off, so the listener,
    // the tween and the wait below must all end while one of them is running.
    probe.Life().Listen<OnPing>([&] { probe.Object().Destroy(); });
    probe.Life().Run(Animate({.Duration = 1}, [&](float t) {
        if (t > 0.5f) TriggerEvent(OnPing{});
    }));
    // Due after the tween has passed one half, by which time its owner is gone.
    probe.Life().Run(After(0.9, [&] { probe.Write("stale"); }));
    engine.StepFor(2);
    EXPECT_THAT(TakeDiary(), testing::AllOf(HasSubstr("destroy"), testing::Not(HasSubstr("stale"))));
    EXPECT_EQ(LiveTaskCount(), 0);
    EXPECT_EQ(EventBus::TotalListenerCount(), 0);
}

TEST_F(SceneTest, ATemplateIsLaidOverItsBaseAndCanBeCloned) {
    Assets::Substitute("templates/base.json", R"({"rotation": [0, 90, 0], "scale": [2, 2, 2], "children":
        {"Arm": {"position": [0, 0, 1], "components": {"Probe": {"size": 1, "weight": 2}}}, "Tail": {}}})");
    // Only size is overridden, so Arm keeps weight 2 from the base, and null removes Tail, which
    // leaves one child. The clone must carry the merged result.
    Assets::Substitute(
        "templates/big/ogre.json",
        R"({"template": "base", "children": {"Arm": {"components": {"Probe": {"size": 5}}}, "Tail": null}})");
    SceneObject& ogre = Templates::Get("big/ogre").Instantiate().Clone();
    auto& arm = ogre.Require<Probe>("Arm");
    EXPECT_EQ(std::tuple(arm.Object().Path(), arm.Size, arm.Weight, ogre.ChildCount()),
              std::tuple("ogre/Arm", 5, 2, 1));

    SceneObjectUtils::SetY(arm, 6);
    // Arm's local (0, 0, 1) is scaled by 2 to (0, 0, 2) and turned 90 degrees about y to (2, 0,
    // 0); SetY then changes the world height alone. The turn is not exact in floats, hence the
    // tolerance.
    EXPECT_LT(glm::distance(arm.Object().Position(), Vec3(2, 6, 0)), 1e-4);
    EXPECT_THAT([&] { ogre.Require("Leg"); }, ThrowsMessage<std::exception>(HasSubstr("ogre has no element Leg")));

    // An unknown key is an error that names both file and key, not something passed over.
    Assets::Substitute("templates/typo.json", R"({"postion": [0, 0, 0]})");
    EXPECT_THAT([] { Templates::Get("typo"); },
                ThrowsMessage<std::exception>(testing::ContainsRegex("typo.json.*postion")));
}

TEST_F(SceneTest, ShortFormsFindShowAndMoveObjects) {
    SceneObject& root = SceneObject::Create("A");
    SceneObject& panel = SceneObject::Create("Panel", &root);
    SceneObject& title = SceneObject::Create("Title", &panel);
    auto& titleProbe = title.AddComponent<Probe>();
    SceneObject::Create("Slot_3", &root).AddComponent<Probe>();
    SceneObject::Create("Slot", &panel, false).AddComponent<Probe>();
    TakeDiary();

    EXPECT_EQ(SceneObjectUtils::Find<Probe>(root, "Panel/Title"), &titleProbe);
    EXPECT_EQ(SceneObjectUtils::Find<Probe>(root, "Panel/Missing"), nullptr);
    Probe* kept = &titleProbe;
    // This form leaves the caller's pointer as it was when nothing is found, and like the other
    // Find logs no error.
    SceneObjectUtils::Find(root, "Panel/Missing", kept);
    EXPECT_EQ(kept, &titleProbe);
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_EQ(SceneObjectUtils::FindOrDefault<Probe>(root, "Panel/Missing"), nullptr);
    EXPECT_EQ(SceneObjectUtils::FindOrDefault<Probe>(root, "Panel"), nullptr);
    EXPECT_EQ(SceneObjectUtils::FindOrDefault<Probe>("NoSuchObject"), nullptr);
    // Of the three misses above, two are logged.
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_EQ(SceneObjectUtils::GetPath(titleProbe), "A/Panel/Title");

    const auto name = [](const Probe* probe) { return probe ? probe->Object().Name() : std::string("none"); };
    // Columns are the wanted name, recursive, partial match and the object found. Slot_3 sits
    // directly under the root, while the exact Slot is inactive inside Panel and is never found.
    // The last case gives none although Slot_3 contains the name: a recursive search compares
    // whole names.
    const std::tuple<std::string_view, bool, bool, std::string> cases[] = {
        {"", false, false, "Slot_3"},    {"Slot", false, true, "Slot_3"}, {"Slot", false, false, "none"},
        {"Title", true, false, "Title"}, {"Slot", true, false, "none"},   {"Slot", true, true, "none"},
    };
    for (const auto& [wanted, recursive, constain, found] : cases) {
        EXPECT_EQ(name(Utils::FindChild<Probe>(&root, wanted, recursive, constain)), found) << wanted << recursive;
    }
    EXPECT_EQ(Utils::FindChild(&root, "Panel"), &panel);
    EXPECT_EQ(name(Utils::FindThisChild<Probe>(&root, "Slot")), "none");

    SceneObjectUtils::Hide(titleProbe);
    EXPECT_FALSE(SceneObjectUtils::IsShow(title));
    SceneObjectUtils::SetHide(title, false);
    // Title's own flag stays on while its parent is hidden, which is where IsShow and IsGlobalShow
    // part.
    SceneObjectUtils::Hide(panel);
    EXPECT_EQ(std::pair(SceneObjectUtils::IsShow(title), SceneObjectUtils::IsGlobalShow(title)),
              std::pair(true, false));
    SceneObjectUtils::Show(panel);

    root.SetPosition({5, 6, 7});
    // From (5, 6, 7) this gives (1, 6, 2), and AddY makes it (1, 7, 2): axes not named keep their
    // values.
    SceneObjectUtils::SetXZ(root, 1, 2);
    SceneObjectUtils::AddY(root, 1);
    EXPECT_EQ(root.Position(), Vec3(1, 7, 2));
    SceneObjectUtils::SetLocalYZ(title, 3, 4);
    SceneObjectUtils::AddLocalX(title, 2);
    EXPECT_EQ(title.LocalPosition, Vec3(2, 3, 4));
    EXPECT_EQ(VectorUtils::XY(Vec3(1, 2, 3)), Vec2(1, 2));
}

TEST_F(SceneTest, AHeldLoadWaitsAndOnlyPersistentObjectsOutliveASingleLoad) {
    Assets::Substitute("scenes/A.json",
                       R"({"children": {"a": {"components": {"Probe": {}}}, "k": {"components": {"Keeper": {}}}}})");
    // The false holds the load back: even after a second of frames no object has woken, until
    // AllowActivation is set.
    const auto load = Scenes::LoadAdditive("A", false);
    engine.StepFor(1);
    EXPECT_EQ(load->Progress, SceneLoad::WaitingForActivation);
    EXPECT_EQ(TakeDiary(), "");

    load->AllowActivation = true;
    engine.StepFor(0.1);
    EXPECT_EQ(TakeDiary(), "a.awake a.on keeper a.start ");
    // Kept by address, to tell the surviving Keeper from the one the next load of the same scene
    // brings.
    const Keeper* first = &Keeper::Instance();

    Scenes::Load("A");
    engine.StepFor(0.1);
    // The old a is destroyed before the new one wakes. The word keeper is missing because the
    // first Keeper stayed enabled and the second never was.
    EXPECT_EQ(TakeDiary(), "a.off a.destroy a.awake a.on a.start ");
    EXPECT_THAT(Scenes::FindAll<Keeper>(), testing::ElementsAre(first));
}

}  // namespace
}  // namespace lf
