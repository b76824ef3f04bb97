#pragma once

#include <string_view>

#include "engine/core/task.h"

namespace lf {

// Sends a typed coupon code to the backend, then grants its items or says why not. The backend pays a code only once,
// so the redemption belongs to the run: dropping the task, as a scene change does, only ends the waiting.
Task<> RedeemCoupon(std::string_view typed);

}  // namespace lf
