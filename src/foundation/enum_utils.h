#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace lf::EnumUtils {

template <class Number>
concept EnumNumber =
    std::same_as<Number, std::int16_t> || std::same_as<Number, std::uint8_t> || std::same_as<Number, std::int32_t> ||
    (std::is_enum_v<Number> && std::same_as<std::underlying_type_t<Number>, std::int32_t>);

// The member of T with that number, which need not be a declared one. Only the number kinds above convert.
template <class T, EnumNumber Number>
    requires std::is_enum_v<T>
constexpr T ConvertEnum(Number value) {
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(value));
}

template <class T>
constexpr bool IsDefined(T value) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto member) { found = found || member.value == value; });
    return found;
}

}  // namespace lf::EnumUtils
