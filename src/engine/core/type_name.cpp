/*
 * Turns the compiler's type information into readable names. The short form starts from the long
 * one and cuts it after the last "::" that is not inside template arguments.
 */
#include "engine/core/type_name.h"

#include <string_view>

#include <boost/core/demangle.hpp>

namespace lf {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    // The order matters: "lf::(anonymous namespace)::Foo" loses both prefixes in one pass.
    for (const std::string_view prefix : {"lf::", "(anonymous namespace)::"}) {
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The last name outside the template arguments, which stay as they are.
    std::size_t start = 0;
    // "A::B<lf::C>" gives "B<lf::C>", because the inner "::" is met at depth 1.
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

}  // namespace lf
