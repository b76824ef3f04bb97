#pragma once

#include "foundation/big_wrapper.h"

namespace lf::playtest {

// What the keen player leaves unspent for the level gate of a piece of gear.
BigWrapper GoldKeptForGear();

}  // namespace lf::playtest
