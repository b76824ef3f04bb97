#pragma once

#include <concepts>
#include <type_traits>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace lf::EnumUtils {

// The member of T with that number, which need not be a declared one.
template <class T, class Number>
    requires std::is_enum_v<T> && (std::integral<Number> || std::is_enum_v<Number>)
constexpr T ConvertEnum(Number value) {
    return static_cast<T>(value);
}

template <class T>
constexpr bool IsDefined(T value) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto member) { found = found || member.value == value; });
    return found;
}

}  // namespace lf::EnumUtils
