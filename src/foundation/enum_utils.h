#pragma once

#include <type_traits>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace lf::EnumUtils {

template <class T>
constexpr bool IsDefined(T value) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto member) { found = found || member.value == value; });
    return found;
}

}  // namespace lf::EnumUtils
