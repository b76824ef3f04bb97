#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "foundation/to_text.h"

namespace lf {

// A value that may be absent: what every lookup that can miss returns. A failure is an IResult instead.
template <class T>
using IOption = std::optional<T>;

// What std::optional lacks. An option made here never holds a null pointer.
namespace OptionUtils {

template <class T>
concept Nullable = std::is_pointer_v<T> || requires(const T& pointer) { pointer.get() == nullptr; };

template <class T>
IOption<T> Some(T value) {
    if constexpr (Nullable<T>) {
        if (value == nullptr) return std::nullopt;
    }
    return value;
}

// A new None of T.
template <class T>
IOption<T> None_() {
    return std::nullopt;
}

template <class T>
bool IsSome(const IOption<T>& option) {
    return option.has_value();
}

template <class T>
bool IsNone(const IOption<T>& option) {
    return !option.has_value();
}

// The held value, or T's default: 0, false, null or a record with every field zeroed.
template <class T>
T Unwrap(const IOption<T>& option) {
    return option.value_or(T{});
}

template <class T>
T SomeValueOr(const IOption<T>& option, std::type_identity_t<T> value) {
    return option.value_or(std::move(value));
}

// (held value, true), or (value, false) for a None.
template <class T>
std::pair<T, bool> TrySomeValueOr(const IOption<T>& option, std::type_identity_t<T> value) {
    return {option.value_or(std::move(value)), option.has_value()};
}

// Whether a Some holds a value equal to this one, by the held value's own equality.
template <class T>
bool Is(const IOption<T>& option, const std::type_identity_t<T>& value) {
    return option.has_value() && *option == value;
}

// Some of the same value (the same object for a pointer), or a new None.
template <class T>
IOption<T> Clone(const IOption<T>& option) {
    if (!option) return None_<T>();
    return Some(*option);
}

template <class T, class Converter>
auto Convert(const IOption<T>& option, Converter converter) -> decltype(Some(std::invoke(converter, *option))) {
    if (!option) return std::nullopt;
    return Some(std::invoke(converter, *option));
}

template <class Map>
IOption<typename Map::mapped_type> Get(const Map& dictionary, const typename Map::key_type& key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return std::nullopt;
    return Some(found->second);
}

// None unless the held object is a TOut (or derives from it).
template <class TOut, class TIn>
IOption<TOut*> Cast(const IOption<TIn*>& option) {
    return Some(dynamic_cast<TOut*>(option.value_or(nullptr)));
}

template <class TOut, class TIn>
IOption<std::shared_ptr<TOut>> Cast(const IOption<std::shared_ptr<TIn>>& option) {
    return Some(std::dynamic_pointer_cast<TOut>(option.value_or(nullptr)));
}

// A plain value is a TOut only when it has that very type.
template <class TOut, class TIn>
    requires(!std::is_pointer_v<TIn> && !Nullable<TIn>)
IOption<TOut> Cast(const IOption<TIn>& option) {
    if constexpr (std::is_same_v<TOut, TIn>) {
        return option;
    } else {
        return std::nullopt;
    }
}

// "IOption.Some<Int32>: 5" or "IOption.None<Int32>", for diagnostics. An option built without Some may hold a null
// pointer: its text is empty.
template <class T>
std::string ToString(const IOption<T>& option) {
    if (!option) return fmt::format("IOption.None<{}>", ShortTypeName<T>());
    std::string held;
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        held = ToText(*option);
    } else if constexpr (Nullable<T>) {
        using Pointee = std::remove_cvref_t<decltype(**option)>;
        if constexpr (HasText<Pointee>) {
            if (*option != nullptr) held = ToText(**option);
        }
    } else if constexpr (HasText<T>) {
        held = ToText(*option);
    }
    return fmt::format("IOption.Some<{}>: {}", ShortTypeName<T>(), held);
}

}  // namespace OptionUtils
}  // namespace lf
