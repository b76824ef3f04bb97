#pragma once

#include <string>

namespace lf::red_dot_events {

// Lets a system light or clear a red dot. Screens call RedDotSystem themselves.
struct OnRequestSetRedDot {
    std::string UniqueName;
    bool IsDisplay = true;
};

}  // namespace lf::red_dot_events
