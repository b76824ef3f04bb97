#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace lf {

// A small generator (SplitMix64) whose sequence is the same on every platform. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From 0 to 1, both included.
    float Value();
    // From 0 up to but not including 1.
    double NextDouble();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

// The chance of the game's rules, seeded by the Engine. What is only for the eye takes Random::Cosmetic, so that a run
// plays the same whether or not it is drawn.
namespace Random {
RandomSource& Source();
RandomSource& Cosmetic();

inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline float Value() { return Source().Value(); }
inline double NextDouble() { return Source().NextDouble(); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
}  // namespace Random

}  // namespace lf
