/*
 * Steps a 64-bit counter and scrambles it into each draw, from which ranges, fractions and points
 * are cut. Two separately seeded generators share one per-run object, so draws from one never
 * shift the other.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace lf {
namespace {

struct Sources {
    RandomSource rules{1};
    RandomSource cosmetic{2};
};

}  // namespace

std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits, since a wide range would overflow int. From 3 to 7 the width is 4,
    // giving 3 to 6.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float RandomSource::Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

double RandomSource::NextDouble() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        // Corner points are drawn again, so a call may use more than two draws.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomSource& Random::Source() { return PerRun<Sources>().rules; }
RandomSource& Random::Cosmetic() { return PerRun<Sources>().cosmetic; }

}  // namespace lf
