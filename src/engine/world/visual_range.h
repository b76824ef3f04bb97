#pragma once

#include <nlohmann/json.hpp>

#include "engine/world/visual_random.h"

namespace lf {

// A number left to chance. In data it is one number or [least, most].
struct VisualRange {
    constexpr VisualRange(float exactly = 0) : Least(exactly), Most(exactly) {}
    constexpr VisualRange(float least, float most) : Least(least), Most(most) {}

    float Pick(VisualRandom& random) const { return random.Between(Least, Most); }

    float Least;
    float Most;
};

inline void from_json(const nlohmann::json& json, VisualRange& range) {
    range = json.is_array() ? VisualRange(json.at(0), json.at(1)) : VisualRange(json.get<float>());
}

}  // namespace lf
