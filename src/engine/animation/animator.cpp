/*
 * Plays an animator graph as a state machine. Each Update advances the current state by the frame
 * time, emits the timed events it passes, then takes at most one transition. Every change of state
 * goes through Enter, which resets the clocks and tells the listeners; they may call back into the
 * animator at once, so the code looks at the state again after emitting. States are held as
 * pointers into the graph, which must therefore outlive its use here.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/platform/assets.h"

namespace lf {
namespace {

struct LoadedGraphs {
    std::map<std::string, AnimatorGraph> ByName;
};

// Parses each graph once per run. Map entries do not move when others are added, so the returned
// reference stays good for animators that keep its address. A graph that fails to parse is not
// stored.
const AnimatorGraph& LoadGraph(const std::string& name) {
    auto& graphs = PerRun<LoadedGraphs>().ByName;
    if (const auto found = graphs.find(name); found != graphs.end()) return found->second;
    const std::string path = fmt::format("animators/{}.json", name);
    try {
        return graphs.emplace(name, nlohmann::json::parse(Assets::Read(path)).get<AnimatorGraph>()).first->second;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace

Animator::Animator(const Props& props) { SetGraph(LoadGraph(props.at("graph"))); }

void Animator::SetGraph(const AnimatorGraph& graph) {
    // Leave the old state while its graph and values are still in place, since listeners may read
    // them.
    Enter(nullptr);
    _graph = &graph;
    _values.clear();
    for (const auto& parameter : graph.Parameters) _values.push_back(parameter.Initial);
}

float Animator::GetFloat(AnimatorId id) const {
    const int index = _graph->FindParameter(id);
    return index == AnimatorGraph::None ? 0 : _values[index];
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (const int index = _graph->FindParameter(id); index != AnimatorGraph::None) _values[index] = value;
}

void Animator::Play(std::string_view stateName) {
    const int index = _graph->FindState(stateName);
    if (index == AnimatorGraph::None) throw std::invalid_argument(fmt::format("No animator state {}", stateName));
    Enter(&_graph->States[index]);
}

// The state being left is frozen at the progress it had reached. With a FadeIn of 0.08, the pose
// 0.02 seconds in is a quarter new. A FadeIn of 0 returns early, before the division.
Pose Animator::CurrentPose() const {
    if (!_state) return {};
    const Pose pose = _state->Clip.Sample(_progress);
    if (!_fadingState || _secondsInState >= _state->FadeIn) return pose;
    return Mix(_fadingState->Clip.Sample(_fadingProgress), pose, _secondsInState / _state->FadeIn);
}

Subscription Animator::OnEvent(std::string name, std::function<void()> action) const {
    return _events.Subscribe([name = std::move(name), action = std::move(action)](const std::string& passed) {
        if (passed == name) action();
    });
}

void Animator::Update() {
    // Play begins here and not in SetGraph, so the first state is also entered again after a
    // disable.
    if (!_state) Enter(&_graph->States.front());
    Advance(Time::DeltaTime());
    if (!_state) return;  // a listener has hidden the object

    const auto* transition = FindTransition();
    if (!transition) return;
    // Clear the used triggers before Enter, so that one set by a listener of the change is kept
    // for the next transition.
    for (const auto& condition : transition->When) {
        if (_graph->Parameters[condition.Parameter].IsTrigger) _values[condition.Parameter] = 0;
    }
    // What ran past the end belongs to the next state, or a fast combo would lose a part of a frame at each blow.
    const float overrun = transition->AtEnd ? _progress - 1 : 0;
    Enter(&_graph->States[transition->To]);
    // Enter has zeroed the progress, so this must follow it. A state left at 1.04 starts the next
    // at 0.04 of its own length.
    _progress = std::min(overrun, 0.5f);
}

// Leaving the state tells its listeners, so that no lock outlasts it.
void Animator::OnDisable() {
    Enter(nullptr);
    // Only triggers are cleared; other parameters keep their values. Doing it after Enter also
    // drops triggers set by listeners.
    for (size_t index = 0; index < _values.size(); ++index) {
        if (_graph->Parameters[index].IsTrigger) _values[index] = 0;
    }
}

void Animator::Enter(const AnimatorGraph::State* state) {
    if (!_state && !state) return;
    _fadingState = std::exchange(_state, state);
    // All fields are set before the emit, so a listener sees the new state and may itself call
    // Play.
    _fadingProgress = std::exchange(_progress, 0);
    _secondsInState = 0;
    _nextEvent = 0;
    OnStateChanged.Emit({_fadingState, state});
}

void Animator::Advance(float seconds) {
    const AnimatorGraph::State* state = _state;
    if (!state) return;
    const float speed = state->SpeedParameter == AnimatorGraph::None ? 1 : _values[state->SpeedParameter];
    // Fades count plain seconds, whatever the speed parameter says.
    _secondsInState += seconds;
    _progress += seconds * std::max(speed, 0.0f) / state->Length;

    // Handles events and wraps in order of time. A loop going from 0.9 to 1.2 emits an event at
    // 0.95, wraps to 0.2, then emits one at 0.1. It stops once a listener has changed the state.
    while (_state == state) {
        if (_nextEvent < state->Events.size() && state->Events[_nextEvent].At <= _progress) {
            _events.Emit(state->Events[_nextEvent++].Name);
        } else if (state->Loops && _progress >= 1) {
            _progress -= 1;
            _nextEvent = 0;
        } else {
            return;
        }
    }
}

// The first transition that allows it wins, so the authored order is the priority. A state's own
// transitions may lead back into itself.
const AnimatorGraph::Transition* Animator::FindTransition() const {
    for (const auto& transition : _graph->FromAnyState) {
        if (&_graph->States[transition.To] != _state && Allows(transition)) return &transition;
    }
    for (const auto& transition : _state->Transitions) {
        if (Allows(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::Allows(const AnimatorGraph::Transition& transition) const {
    // Advance wraps a looping state below 1 before this is asked, so AtEnd never holds there.
    if (transition.AtEnd && _progress < 1) return false;
    for (const auto& condition : transition.When) {
        if (_values[condition.Parameter] != condition.Equals) return false;
    }
    return true;
}

}  // namespace lf
