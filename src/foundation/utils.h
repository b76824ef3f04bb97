#pragma once

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/option.h"

namespace lf::Utils {

// A roll in millionths that succeeds with the probability `chance`; 1 is certain.
inline bool GetThisChanceResult(float chance) {
    constexpr int Sides = 1'000'000;
    return chance * Sides >= static_cast<float>(Random::Range(1, Sides + 1));
}

// Leaves out the entries that hold a null. A value that can Clone itself is cloned; any other is copied, so that
// what it points to is shared.
template <class Map>
Map DeepCopy(const Map& map) {
    Map copy;
    for (const auto& [key, value] : map) {
        if constexpr (OptionUtils::Nullable<typename Map::mapped_type>) {
            if (value == nullptr) continue;
        }
        if constexpr (requires { value->Clone(); }) {
            copy.try_emplace(key, value->Clone());
        } else {
            copy.try_emplace(key, value);
        }
    }
    return copy;
}

}  // namespace lf::Utils
