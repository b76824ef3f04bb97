#pragma once

#include "playtest/driver.h"

namespace lf::playtest {

// What KeepSaving prints, each followed by a count.
namespace saving_lines {
inline constexpr char Loaded[] = "loaded ";
inline constexpr char Saving[] = "saving ";
inline constexpr char Saved[] = "saved ";
}  // namespace saving_lines

// The game that the kill test kills. It runs as in the window, on the device's clock, with synced writes and the
// backend on its thread. While the hero fights, it gains one each of two items and saves, over and over, and prints how
// many it has. It ends only by throwing, as when it loads more of one item than of the other.
[[noreturn]] void KeepSaving(DriverOptions options, bool asGuest);

}  // namespace lf::playtest
