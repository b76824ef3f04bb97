#pragma once

#include "foundation/big_wrapper.h"

namespace lf {

// 10000 gives about 1. Prices and stats depend on this being a product of 32-bit floats.
template <std::integral T>
float FromBasisPoints(T value) {
    return static_cast<float>(value) * 0.0001f;
}

// base x (ratio / 10000)^level: the curve of enchant prices, skill prices and EXP.
inline BigWrapper GrowGeometrically(const BigWrapper& base, std::integral auto ratioInBasisPoints, int level) {
    return base * BigWrapper(FromBasisPoints(ratioInBasisPoints)).Pow(level);
}

}  // namespace lf
