#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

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

template <class T>
bool IsSome(const IOption<T>& option) {
    return option.has_value();
}

template <class T>
bool IsNone(const IOption<T>& option) {
    return !option.has_value();
}

// The held value, or T's default.
template <class T>
T Unwrap(const IOption<T>& option) {
    return option.value_or(T{});
}

template <class T>
T SomeValueOr(const IOption<T>& option, std::type_identity_t<T> value) {
    return option.value_or(std::move(value));
}

template <class T>
std::pair<T, bool> TrySomeValueOr(const IOption<T>& option, std::type_identity_t<T> value) {
    return {option.value_or(std::move(value)), option.has_value()};
}

template <class T>
bool Is(const IOption<T>& option, const std::type_identity_t<T>& value) {
    return option == value;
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

// None unless the held object is a TOut.
template <class TOut, class TIn>
IOption<TOut*> Cast(const IOption<TIn*>& option) {
    return Some(dynamic_cast<TOut*>(option.value_or(nullptr)));
}

template <class TOut, class TIn>
IOption<std::shared_ptr<TOut>> Cast(const IOption<std::shared_ptr<TIn>>& option) {
    return Some(std::dynamic_pointer_cast<TOut>(option.value_or(nullptr)));
}

}  // namespace OptionUtils
}  // namespace lf
