#include "battle/hero/state_behaviours.h"

#include <gmock/gmock.h>

#include "contracts/skill_events.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/scene/scene_object.h"

namespace lf {
namespace {

// A cast passes through the two states of the "Skills" machine: Windup, then Release.
constexpr char Graph[] = R"({
    "parameters": {"Cast": "trigger", "Locked": false},
    "fromAnyState": [{"to": "Windup", "when": {"Cast": true}}],
    "states": [
        {"name": "Idle", "length": 1, "loops": true},
        {"name": "Windup", "machine": "Skills", "length": 0.2, "transitions": [{"to": "Release", "atEnd": true}]},
        {"name": "Release", "machine": "Skills", "length": 0.2, "transitions": [{"to": "Idle", "atEnd": true}]}
    ]
})";

// What is watched, which of the two answer, and what each behaviour then does in one cast: the bool after the first
// state and after the whole cast, and the skill notices heard.
struct Case {
    bool onState;
    bool onMachine;
    bool lockedInRelease;
    bool lockedAfter;
    const char* heard;
};

TEST(StateBehaviours, AnswerTheStateOrTheMachineOnlyWhenTheyAreToldTo) {
    const Case cases[] = {
        {false, false, false, false, ""},
        {true, false, false, false, "()"},
        {false, true, true, false, "()"},
        {true, true, false, false, "(())"},
    };
    for (const auto& [onState, onMachine, lockedInRelease, lockedAfter, heard] : cases) {
        Engine engine;
        Assets::Substitute("animators/casting.json", Graph);
        SceneObject& actor = SceneObject::Create("Actor");
        auto& animator = actor.AddComponent<Animator>(Props{{"graph", "casting"}});
        const Props watched{{"state", "Windup"}, {"machine", "Skills"}};
        Props setsBool = watched;
        setsBool.update(
            Props{{"parameter", "Locked"}, {"updateOnState", onState}, {"updateOnStateMachine", onMachine}});
        Props announces = watched;
        announces.update(Props{{"trigerOnState", onState}, {"trigerOnStateMachine", onMachine}});
        actor.AddComponent<SetBoolBehaviour>(setsBool);
        actor.AddComponent<SetSkillEventBehaviour>(announces);
        std::string notices;
        Scope listening;
        listening.Listen<skill_events::OnSkillStart>([&] { notices += '('; });
        listening.Listen<skill_events::OnSkillEnd>([&] { notices += ')'; });

        animator.SetTrigger("Cast");
        engine.StepFor(0.3);
        ASSERT_TRUE(animator.IsInState("Release"));
        EXPECT_EQ(animator.GetBool("Locked"), lockedInRelease) << onState << onMachine;
        engine.StepFor(0.3);
        EXPECT_EQ(animator.GetBool("Locked"), lockedAfter) << onState << onMachine;
        EXPECT_EQ(notices, heard) << onState << onMachine;
    }
}

}  // namespace
}  // namespace lf
