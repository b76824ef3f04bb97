#pragma once

#include "backend/api/call.h"

// What the operator publishes to every client.
namespace lf::backend::configuration {

nlohmann::json Initialize(Call& call);  // {environment}
nlohmann::json Fetch(Call& call);       // -> {AppVersion}

}  // namespace lf::backend::configuration
