#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// Runs the state machine of the graph named by "graph". Attack rhythm and skill locks hang on its timed events, so it
// runs whether or not anything is drawn; the pose is only worked out when a figure asks for it.
// A parameter that the graph lacks reads as zero and ignores writes, so abilities fit any graph.
class Animator : public Component {
public:
    struct Change {
        const AnimatorGraph::State* From;  // null when play begins
        const AnimatorGraph::State* To;    // null when it ends
    };

    explicit Animator(const Props& props);

    const AnimatorGraph& Graph() const { return *_graph; }
    // Starts over in the graph's first state, with its initial parameters.
    void SetGraph(const AnimatorGraph& graph);

    float GetFloat(AnimatorId id) const;
    bool GetBool(AnimatorId id) const { return GetFloat(id) != 0; }
    void SetFloat(AnimatorId id, float value);
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetInteger(AnimatorId id, int value) { SetFloat(id, static_cast<float>(value)); }
    // Stays set until a transition uses it or the animator is disabled.
    void SetTrigger(AnimatorId id) { SetFloat(id, 1); }

    bool IsInState(std::string_view name) const { return _state && _state->Name == name; }
    // Throws when the graph has no such state.
    void Play(std::string_view stateName);
    Pose CurrentPose() const;

    // Calls `action` whenever a state passes its event of that name.
    Subscription OnEvent(std::string name, std::function<void()> action) const;
    Signal<Change> OnStateChanged;

private:
    void Update() override;
    void OnDisable() override;

    void Enter(const AnimatorGraph::State* state);
    void Advance(float seconds);
    const AnimatorGraph::Transition* FindTransition() const;
    bool Allows(const AnimatorGraph::Transition& transition) const;

    const AnimatorGraph* _graph = nullptr;
    std::vector<float> _values;
    const AnimatorGraph::State* _state = nullptr;
    float _progress = 0;  // in lengths of the state
    float _secondsInState = 0;
    size_t _nextEvent = 0;
    const AnimatorGraph::State* _fadingState = nullptr;
    float _fadingProgress = 0;
    Signal<std::string> _events;
};

}  // namespace lf
