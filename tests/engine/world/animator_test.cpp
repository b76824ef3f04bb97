/*
 * Runs a small animation graph through the engine and checks its timing, its state machine
 * callbacks and its error messages. The graph is put in place of an asset file, an Animator loads
 * it by name, and the tests drive it with parameters and triggers while the engine steps.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/state_behaviour.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/scene/scene_object.h"

namespace lf {
namespace {

// Attack returns to itself at its end, so it strikes once a round for as long as it plays. Windup
// and Release share the machine Skills: passing from one to the other stays inside the machine,
// and the step to Idle leaves it.
constexpr char Graph[] = R"({
    "parameters": {"Attacking": false, "Speed": 1, "Cast": "trigger"},
    "fromAnyState": [{"to": "Windup", "when": {"Cast": true}}],
    "states": [
        {"name": "Idle", "length": 1, "loops": true, "transitions": [{"to": "Attack", "when": {"Attacking": true}}]},
        {"name": "Attack", "length": 0.5, "speed": "Speed", "events": [[0.4, "Strike"]],
         "transitions": [{"to": "Attack", "atEnd": true}]},
        {"name": "Windup", "machine": "Skills", "length": 0.2, "transitions": [{"to": "Release", "atEnd": true}]},
        {"name": "Release", "machine": "Skills", "length": 0.2, "transitions": [{"to": "Idle", "atEnd": true}]}
    ]
})";

// The substitute must be in place before the component is added, since the graph is loaded there
// and a bad one throws from this call.
Animator& AddAnimator(std::string graph = Graph) {
    Assets::Substitute("animators/test.json", std::move(graph));
    return SceneObject::Create("Actor").AddComponent<Animator>(Props{{"graph", "test"}});
}

// Writes a bracket on entering and leaving the machine, so a visit reads as "()" and a missed or
// doubled call shows as an unbalanced text.
class SkillWatcher : public StateBehaviour {
public:
    SkillWatcher() : StateBehaviour({{"machine", "Skills"}}) {}

    std::string Heard;

private:
    void OnEnter(Animator&) override { Heard += '('; }
    void OnExit(Animator&) override { Heard += ')'; }
};

TEST(Animator, TheRateOfEventsFollowsTheSpeedAndNotTheFrameRate) {
    for (const auto [speed, frameTime] : {std::pair{1.0f, 1 / 60.0f}, {4.5f, 1 / 60.0f}, {4.5f, 1 / 25.0f}}) {
        Engine engine;
        Animator& animator = AddAnimator();
        int strikes = 0;
        const Subscription counting = animator.OnEvent("Strike", [&] { ++strikes; });
        animator.SetBool("Attacking", true);
        animator.SetFloat("Speed", speed);
        engine.StepFor(10, frameTime);
        // Ten seconds hold 20 rounds of 0.5 s at speed 1 and 90 at 4.5. A round then lasts 0.111
        // s, so time left over at its end must carry on: rounded up to three frames of 0.04 s, it
        // would give about 83. The tolerance covers a round cut off at the end.
        EXPECT_NEAR(strikes, 20 * speed, 1);
    }
}

TEST(Animator, AMachineIsEnteredAndLeftOnceEvenWhenTheActorIsHiddenInIt) {
    Engine engine;
    Animator& animator = AddAnimator();
    const auto& watcher = animator.Object().AddComponent<SkillWatcher>();
    animator.SetTrigger("Cast");
    engine.StepFor(1);
    EXPECT_EQ(watcher.Heard, "()");

    animator.SetTrigger("Cast");
    engine.StepFor(0.1);
    // This trigger is still waiting when the actor is hidden. Hiding closes the open bracket and
    // drops the trigger, or else a new Windup would have opened another.
    animator.SetTrigger("Cast");
    animator.Object().Hide();
    animator.Object().Show();
    engine.StepFor(0.1);
    EXPECT_EQ(watcher.Heard, "()()");
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST(Animator, ABadGraphNamesItsFileAndItsFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("transitions": [{"to": "Nowhere"}])", "Nowhere"},
        {R"("speed": "Haste")", "Haste"},
        {R"("pose": {"nose.angle": 3})", "nose.angle"},
    };
    // The doubled braces are how fmt writes a single one; the lone pair takes the fault.
    for (const auto& [fault, named] : cases) {
        Engine engine;
        EXPECT_THAT([&] { AddAnimator(fmt::format(R"({{"states": [{{"name": "Idle", "length": 1, {}}}]}})", fault)); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("animators/test.json"), testing::HasSubstr(named))));
    }
}

}  // namespace
}  // namespace lf
