#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

// Small draws from the engine's random source.
namespace lf::RandomUtils {

// `percent` is a chance per million.
bool GetBoolPer1M(int percent);
// A seed for a generator of one's own, so that the engine's seed replays it too.
int NextSeed();
// Throws std::out_of_range when there is nothing to choose from.
std::size_t RandomIndex(std::size_t count);
// The first `wanted` of 0 to count - 1 in a random order.
std::vector<std::size_t> RandomIndices(std::size_t count, int wanted);

template <class Range>
auto RandomElement(const Range& elements) {
    return *std::next(std::begin(elements), RandomIndex(std::size(elements)));
}

// `count` different elements, or all of them if there are fewer.
template <class Range>
auto RandomElements(const Range& elements, int count) {
    std::vector<std::remove_cvref_t<decltype(*std::begin(elements))>> chosen;
    for (const std::size_t index : RandomIndices(std::size(elements), count)) {
        chosen.push_back(*std::next(std::begin(elements), index));
    }
    return chosen;
}

}  // namespace lf::RandomUtils
