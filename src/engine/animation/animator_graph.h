#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/pose.h"

namespace lf {

// The hashed name of an animator parameter, cheap enough to look up every frame.
class AnimatorId {
public:
    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorId&) const = default;

private:
    uint32_t _hash = 2166136261u;
};

// The states of an animator and the ways between them, as authored in assets/animators/. Shared by all its users.
struct AnimatorGraph {
    static constexpr int None = -1;

    struct Parameter {
        AnimatorId Id;
        float Initial;
        bool IsTrigger;
    };
    struct Condition {
        int Parameter;
        float Equals;
    };
    struct Transition {
        int To;
        std::vector<Condition> When;
        bool AtEnd;  // only once the state, which must not loop, has played through
    };
    struct Event {
        float At;  // a share of the state's length
        std::string Name;
    };
    struct State {
        std::string Name;
        std::string Machine;  // states that share this name are entered and left as a group
        float Length;         // seconds, at speed 1
        bool Loops;
        int SpeedParameter;
        float FadeIn;  // seconds over which the previous pose gives way
        std::vector<Event> Events;
        std::vector<Transition> Transitions;
        PoseClip Clip;
    };

    int FindParameter(AnimatorId id) const;
    int FindState(std::string_view name) const;

    std::vector<Parameter> Parameters;
    std::vector<State> States;             // play begins in the first
    std::vector<Transition> FromAnyState;  // tested before a state's own, and never into the current state
};

void from_json(const nlohmann::json& json, AnimatorGraph& graph);

}  // namespace lf
