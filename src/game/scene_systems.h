#pragma once

#include <memory>
#include <string_view>

#include "app/systems/systems_assemble.h"

namespace lf {

// The systems set of a gameplay scene. Any other scene is an error.
std::unique_ptr<SystemsAssemble> MakeSystemsFor(std::string_view scene);

}  // namespace lf
