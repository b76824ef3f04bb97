#pragma once

#include "backend/api/call.h"

// The game's server-side endpoints: coupons, reports and three for developers.
namespace lf::backend::scripts {

// {module, endpoint, arguments} -> the endpoint's answer, a text
nlohmann::json CallEndpoint(Call& call);

}  // namespace lf::backend::scripts
