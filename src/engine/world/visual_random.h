#pragma once

#include <cstddef>
#include <cstdint>

namespace lf {

// Chance for looks only. It is made from a seed wherever it is needed, so drawing never moves the game's own random
// source, and a particle's whole life can be recomputed from its number.
class VisualRandom {
public:
    explicit VisualRandom(uint64_t seed) : _state(seed * 0xd1342543de82ef95u) {}

    // In [0, 1).
    float Next() {
        uint64_t mixed = _state += 0x9e3779b97f4a7c15u;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
        return static_cast<float>(mixed >> 40) / (1 << 24);
    }
    float Between(float from, float to) { return from + (to - from) * Next(); }
    size_t Index(size_t count) { return static_cast<size_t>(Next() * static_cast<float>(count)); }

private:
    uint64_t _state;
};

}  // namespace lf
