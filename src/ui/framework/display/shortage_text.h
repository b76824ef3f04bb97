#pragma once

#include <string>

namespace lf {

// An amount as a label shows it: in red when it falls short of a price.
inline std::string RedIf(bool isShort, const std::string& amount) {
    return isShort ? "<color=#E70000>" + amount + "</color>" : amount;
}

}  // namespace lf
