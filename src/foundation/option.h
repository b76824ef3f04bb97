#pragma once

#include <functional>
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

}  // namespace OptionUtils
}  // namespace lf
