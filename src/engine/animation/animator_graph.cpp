/*
 * Builds an AnimatorGraph from JSON and resolves the names in it to indexes, so that playing
 * compares numbers. Parameters are read first, then states, then transitions, because each step
 * looks up what the earlier ones added. Unknown names and unusable states throw here, which lets
 * the animator index without checks. The two Find methods return None instead, and their callers
 * decide whether that is an error.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lf {
namespace {

using nlohmann::json;

constexpr float DefaultFadeIn = 0.08f;

// Booleans become 1 or 0 because all parameters are stored as floats. A condition of true thus
// equals exactly what SetBool(id, true) writes.
float ReadValue(const json& value) {
    return value.is_boolean() ? (value.get<bool>() ? 1.0f : 0.0f) : value.get<float>();
}

// Hands a found index through and turns None into an error that names the missing thing.
int Require(int index, std::string_view kind, std::string_view name) {
    if (index == AnimatorGraph::None) throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, name));
    return index;
}

int RequireParameter(const AnimatorGraph& graph, const std::string& name) {
    return Require(graph.FindParameter(name), "parameter", name);
}

std::vector<AnimatorGraph::Transition> ReadTransitions(const AnimatorGraph& graph, const json& list) {
    std::vector<AnimatorGraph::Transition> transitions;
    for (const json& entry : list) {
        const std::string to = entry.at("to");
        auto& transition = transitions.emplace_back(Require(graph.FindState(to), "state", to));
        transition.AtEnd = entry.value("atEnd", false);
        // A named copy, because items() refers to the object it walks and a temporary would be
        // gone before the loop ran.
        const json conditions = entry.value("when", json::object());
        for (const auto& [name, value] : conditions.items()) {
            transition.When.push_back({RequireParameter(graph, name), ReadValue(value)});
        }
    }
    return transitions;
}

AnimatorGraph::State ReadState(const AnimatorGraph& graph, const json& entry) {
    AnimatorGraph::State state{
        .Name = entry.at("name"),
        .Machine = entry.value("machine", ""),
        .Length = entry.at("length"),
        .Loops = entry.value("loops", false),
        .SpeedParameter = entry.contains("speed") ? RequireParameter(graph, entry["speed"]) : AnimatorGraph::None,
        .FadeIn = entry.value("fadeIn", DefaultFadeIn),
        .Clip = entry.value("pose", json::object()).get<PoseClip>(),
    };
    // The animator divides by the length to get its progress.
    if (state.Length <= 0) throw std::invalid_argument(fmt::format("state \"{}\" has no length", state.Name));
    for (const json& event : entry.value("events", json::array())) state.Events.push_back({event.at(0), event.at(1)});
    // The animator walks the events with one index that only moves forward, so an early event
    // listed after a late one would be held back. Equal times are allowed and keep their listed
    // order.
    if (!std::ranges::is_sorted(state.Events, {}, &AnimatorGraph::Event::At)) {
        throw std::invalid_argument(fmt::format("the events of state \"{}\" are out of order", state.Name));
    }
    return state;
}

}  // namespace

// Compares hashes, not text; the index found is also the place of the value in the animator's
// list.
int AnimatorGraph::FindParameter(AnimatorId id) const {
    for (size_t index = 0; index < Parameters.size(); ++index) {
        if (Parameters[index].Id == id) return static_cast<int>(index);
    }
    return None;
}

int AnimatorGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find(States, name, &State::Name);
    return found == States.end() ? None : static_cast<int>(found - States.begin());
}

void from_json(const json& source, AnimatorGraph& graph) {
    const json parameters = source.value("parameters", json::object());
    for (const auto& [name, value] : parameters.items()) {
        // The text "trigger" in place of a value marks a trigger, which starts at 0. Other text
        // makes ReadValue throw.
        const bool isTrigger = value == "trigger";
        graph.Parameters.push_back({name, isTrigger ? 0 : ReadValue(value), isTrigger});
    }

    const json& states = source.at("states");
    // Play starts with States.front(), which needs an element.
    if (states.empty()) throw std::invalid_argument("an animator needs at least one state");
    for (const json& entry : states) graph.States.push_back(ReadState(graph, entry));
    // A second pass, since a transition may name a state listed further down: the first state can
    // lead to the third. Each entry added exactly one state, so both lists share their indexes.
    for (size_t index = 0; index < states.size(); ++index) {
        graph.States[index].Transitions = ReadTransitions(graph, states[index].value("transitions", json::array()));
    }
    graph.FromAnyState = ReadTransitions(graph, source.value("fromAnyState", json::array()));
}

}  // namespace lf
