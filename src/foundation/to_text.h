#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

namespace lf {

// A value's own plain text, as labels and log lines show it. A big number gives its save text, not its unit form.
template <class T>
std::string ToText(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return {};
        }
        return std::string(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value() ? ToText(*value) : std::string();
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, float>) {
        return fmt::format("{:.7G}", value);
    } else if constexpr (std::same_as<T, double>) {
        return fmt::format("{:.15G}", value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
        }
        return std::to_string(static_cast<long long>(value));
    } else {
        return fmt::to_string(value);
    }
}

// Whether ToText has a text for a T.
template <class T>
concept HasText = requires(const T& value) { value.ToString(); } || std::convertible_to<const T&, std::string_view> ||
                  std::is_arithmetic_v<T> || std::is_enum_v<T> || fmt::is_formattable<T>::value ||
                  requires(const T& value) { value.has_value(); };

}  // namespace lf
