#pragma once

#include <random>

namespace lf {

// A uniform draw from `least` to `most`, both included, that owes nothing to the game's seed: nobody can predict it,
// and two devices never agree by replaying the same seed.
inline int SecureRandom(int least, int most) {
    std::random_device source("/dev/urandom");
    return std::uniform_int_distribution(least, most)(source);
}

}  // namespace lf
