#pragma once

namespace lf {

inline constexpr int Million = 1'000'000;

// One attempt whose chance is given per million.
bool RollPerMillion(float chance);

// How many of so many attempts succeed. It takes no longer for billions than for thousands.
int CountSuccessesPerMillion(int chance, int attempts);

}  // namespace lf
