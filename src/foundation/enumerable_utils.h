#pragma once

#include <algorithm>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/big_wrapper.h"
#include "foundation/sequences.h"

// Recurring walks over sequences and maps. A map may be a standard one, an OrderedMap, a ReactiveMap or a list of
// (key, value) pairs such as ItemCounts, whose first pair of a key holds its value and whose new keys go at the end. It
// is changed one key at a time, so a ReactiveMap announces each change by itself.
namespace lf::EnumerableUtils {
namespace detail {

template <class Map, class Key>
auto FindPair(Map& map, const Key& key) {
    if constexpr (requires { map.find(key); }) {
        return map.find(key);
    } else {
        return std::ranges::find_if(map, [&key](const auto& pair) { return pair.first == key; });
    }
}

template <class Map, class Key>
auto* Find(Map& map, const Key& key) {
    if constexpr (requires { map.Find(key); }) {
        return map.Find(key);
    } else {
        const auto found = FindPair(map, key);
        return found == map.end() ? nullptr : &found->second;
    }
}

template <class Map>
using KeyOf = std::remove_cvref_t<decltype(std::declval<Map&>().begin()->first)>;
template <class Map>
using ValueOf = std::remove_cvref_t<decltype(std::declval<Map&>().begin()->second)>;

template <class Map>
void Set(Map& map, const KeyOf<Map>& key, ValueOf<Map> value) {
    if constexpr (requires { map.Set(key, std::move(value)); }) {
        map.Set(key, std::move(value));
    } else if constexpr (requires { map.insert_or_assign(key, std::move(value)); }) {
        map.insert_or_assign(key, std::move(value));
    } else if (auto* current = Find(map, key)) {
        *current = std::move(value);
    } else {
        map.emplace_back(key, std::move(value));
    }
}

template <class Map>
void Erase(Map& map, const KeyOf<Map>& key) {
    if constexpr (requires { map.Remove(key); }) {
        map.Remove(key);
    } else if constexpr (requires { map.erase(key); }) {
        map.erase(key);
    } else if (const auto found = FindPair(map, key); found != map.end()) {
        map.erase(found);
    }
}

// Removes the keys noted during a walk of the map, the last noted first.
template <class Map>
void EraseLastFirst(Map& map, const std::vector<KeyOf<Map>>& keys) {
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) Erase(map, *key);
}

// Calls a callback that may be left out, as null or as an empty function.
template <class Callback, class... Arguments>
void CallIfSet(Callback& callback, Arguments&&... arguments) {
    if constexpr (!std::is_null_pointer_v<Callback>) {
        if constexpr (requires { static_cast<bool>(callback); }) {
            if (!static_cast<bool>(callback)) return;
        }
        std::invoke(callback, std::forward<Arguments>(arguments)...);
    }
}

}  // namespace detail

// Calls `action` with the members of each pair or tuple, in order, before it returns.
template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    for (auto&& element : sequence) std::apply(action, element);
}

// Calls `action(i, sequence[i])` for each element in order.
template <class Sequence, class Action>
void ForEachWithIndex(Sequence&& sequence, Action action) {
    int index = 0;
    for (auto&& element : sequence) action(index++, element);
}

// Adds to the key's amount, or makes it the key's amount. An int wraps on overflow.
template <class Map>
void PlusOrAdd(Map& dictionary, const detail::KeyOf<Map>& key, detail::ValueOf<Map> value) {
    if (const auto* current = detail::Find(dictionary, key)) {
        if constexpr (std::same_as<detail::ValueOf<Map>, int>) {
            value = static_cast<int>(static_cast<unsigned>(*current) + static_cast<unsigned>(value));
        } else {
            value = *current + value;
        }
    }
    detail::Set(dictionary, key, std::move(value));
}

template <class Map, class Pairs>
void PlusOrAdd(Map& dictionary, const Pairs& values) {
    for (const auto& [key, value] : values) PlusOrAdd(dictionary, key, value);
}

// Removes each pair's key, whatever value it holds. The pairs must not be a view of the same map.
template <class Map, class Pairs>
void Remove(Map& dictionary, const Pairs& values) {
    for (const auto& pair : values) detail::Erase(dictionary, pair.first);
}

// The source may be a view that is walked only when it is not const, such as a filter.
template <class Sequence, class Selector = std::identity>
BigWrapper Sum(Sequence&& source, Selector selector = {}) {
    BigWrapper sum;
    for (const auto& element : source) sum += std::invoke(selector, element);
    return sum;
}

// Makes the keys of `dict` follow those of `other`, typically saved state against a table's rows. Keys in both go to
// overlapEvent(key, value, row); keys that `other` lacks are removed, the last first; each missing key goes to
// createEvent(key, row), which is to add it. Either callback may be left out (null or empty): then keys in both are
// just kept, and missing keys stay missing.
template <class Map, class Other, class Overlap, class Create>
void ExceptWithout(Map& dict, const Other& other, Overlap overlapEvent, Create createEvent) {
    std::vector<detail::KeyOf<Map>> stale;
    for (auto& [key, value] : dict) {
        if (const auto* row = detail::Find(other, key)) {
            detail::CallIfSet(overlapEvent, key, value, *row);
        } else {
            stale.push_back(key);
        }
    }
    detail::EraseLastFirst(dict, stale);
    for (const auto& [key, row] : other) {
        if (!detail::Find(dict, key)) detail::CallIfSet(createEvent, key, row);
    }
}

// Missing keys get valueFactory(key, row). The factory is asked for every row, and what it makes for a key that is
// there already is dropped.
template <class Map, class Other, class Factory>
void ExceptWithout(Map& dict, const Other& other, Factory valueFactory) {
    std::vector<detail::KeyOf<Map>> stale;
    for (const auto& [key, value] : dict) {
        if (!detail::Find(other, key)) stale.push_back(key);
    }
    detail::EraseLastFirst(dict, stale);
    for (const auto& [key, row] : other) {
        auto value = valueFactory(key, row);
        if (!detail::Find(dict, key)) detail::Set(dict, key, std::move(value));
    }
}

// Missing keys get the default value.
template <class Map, class Other>
void ExceptWithout(Map& dict, const Other& other) {
    ExceptWithout(dict, other, [](const auto&...) { return detail::ValueOf<Map>{}; });
}

}  // namespace lf::EnumerableUtils
