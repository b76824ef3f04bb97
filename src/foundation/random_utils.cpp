/*
 * Turns the engine's Random into chances, seeds and random indices, for single draws and shuffled
 * lists.
 */
#include "foundation/random_utils.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"

namespace lf::RandomUtils {

bool GetBoolPer1M(int percent) { return Random::Range(0, 1'000'000) < percent; }

int NextSeed() { return static_cast<int>(Random::Source().Next()); }

std::size_t RandomIndex(std::size_t count) {
    if (count == 0) throw std::out_of_range("There is no element to choose");
    return Random::Range(0, static_cast<int>(count));
}

std::vector<std::size_t> RandomIndices(std::size_t count, int wanted) {
    std::vector<float> keys(count);
    std::ranges::generate(keys, Random::Value);
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    // Sorting by random keys shuffles the indices: keys 0.7, 0.2, 0.5 give 1, 2, 0. The index in
    // the pair settles equal keys.
    std::ranges::sort(indices, {}, [&](std::size_t index) { return std::pair(keys[index], index); });
    // A negative `wanted` counts as 0.
    indices.resize(std::min<std::size_t>(count, std::max(wanted, 0)));
    return indices;
}

}  // namespace lf::RandomUtils
