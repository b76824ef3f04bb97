/*
 * Rolls chances per million, attempt by attempt for small counts and with a single binomial draw
 * for large ones.
 */
#include "growth/chance.h"

#include <algorithm>
#include <random>

#include "engine/core/random.h"

namespace lf {
namespace {

constexpr int MostAttemptsRolledOneByOne = 10'000;

}  // namespace

// A chance of 250,000 succeeds on draws 1 to 250,000; zero never succeeds.
bool RollPerMillion(float chance) { return chance >= static_cast<float>(Random::Range(1, Million + 1)); }

int CountSuccessesPerMillion(int chance, int attempts) {
    if (attempts > MostAttemptsRolledOneByOne) {
        std::mt19937_64 generator(Random::Source().Next());
        // The distribution requires a probability from 0 to 1.
        const double probability = std::clamp(static_cast<double>(chance) / Million, 0.0, 1.0);
        return static_cast<int>(std::binomial_distribution<std::int64_t>(attempts, probability)(generator));
    }
    int successes = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) successes += RollPerMillion(static_cast<float>(chance));
    return successes;
}

}  // namespace lf
