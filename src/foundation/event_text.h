/*
 * Renders an event as one log line: its type name, then its described fields. PrintLog walks the
 * fields through Boost.Describe and hands each value to FieldText, which unwraps pointers and
 * shortens lists by calling itself.
 */
#pragma once

#include <ranges>
#include <string>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "engine/core/type_name.h"
#include "foundation/to_text.h"

namespace lf {

namespace detail {
template <class T>
std::string FieldText(const T& value) {
    // Text comes first, because a string is also a sized range and a character pointer can be
    // dereferenced.
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return ToText(value);
    } else if constexpr (requires { *value, !value; }) {
        // Tests presence and not content, so an optional holding 0 shows its 0.
        return value ? FieldText(*value) : "null";
    } else if constexpr (std::ranges::sized_range<const T>) {
        constexpr std::size_t MostShown = 5;
        std::string shown;
        for (const char* separator = ""; const auto& element : value | std::views::take(MostShown)) {
            shown += std::exchange(separator, ", ") + FieldText(element);
        }
        const std::size_t count = std::ranges::size(value);
        // Seven numbers from 1 give "(7){1, 2, 3, 4, 5 ··· more}", and an empty list gives
        // "(0){}".
        return fmt::format("({}){{{}{}}}", count, shown, count > MostShown ? " ··· more" : "");
    } else {
        return ToText(value);
    }
}
}  // namespace detail

namespace EventTrigger {

// An event as a line for the log, with its fields if it has a BOOST_DESCRIBE_STRUCT.
template <class Event>
std::string PrintLog(const Event& event) {
    std::string name = TypeName<Event>();
    const auto ownerEnd = name.rfind("::");
    // Only the last separator becomes a dot: "Shop::Bought" gives "Shop.Bought", and a bare
    // "Bought" gives ".Bought".
    name = ownerEnd == std::string::npos ? "." + name : name.replace(ownerEnd, 2, ".");

    std::string fields;
    if constexpr (boost::describe::has_describe_members<Event>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_members<Event, boost::describe::mod_public>>(
            [&](auto field) {
                fields += fmt::format("{}{}: {}", fields.empty() ? "" : ", ", field.name,
                                      detail::FieldText(event.*field.pointer));
            });
    }
    return "[이벤트] " + name + (fields.empty() ? "" : " { " + fields + " }");
}

}  // namespace EventTrigger

}  // namespace lf
