#pragma once

// The texts of the notices with which the item screens refuse.
namespace lf::item_notices {

inline constexpr int NotEnoughMaterials = 200005;
inline constexpr int NotOwned = 200007;
inline constexpr int MaxLevel = 200037;
inline constexpr int NothingToRoll = 1100025;
inline constexpr int TooFewOptions = 2120058;

}  // namespace lf::item_notices
