#pragma once

#include <vector>

#include "engine/core/reactive_map.h"

namespace lf {

// Removes the entries of a loaded map for which isOutdated(key, value) holds: those that no longer fit their table.
template <class Value>
void DropOutdated(ReactiveMap<int, Value>& stored, const auto& isOutdated) {
    std::vector<int> outdated;
    for (const auto& [key, value] : stored) {
        if (isOutdated(key, value)) outdated.push_back(key);
    }
    for (int key : outdated) stored.Remove(key);
}

}  // namespace lf
