#include "engine/core/type_name.h"

#include <string_view>

#include <boost/core/demangle.hpp>

namespace lf {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (const std::string_view prefix : {"lf::", "(anonymous namespace)::"}) {
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    }
    return name;
}

}  // namespace lf
