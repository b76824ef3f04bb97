#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/big_wrapper.h"
#include "foundation/sequences.h"

// Recurring walks over sequences and maps. A map may be a standard one, an OrderedMap or a ReactiveMap; it is changed
// one key at a time, so a ReactiveMap announces each change by itself.
namespace lf::EnumerableUtils {
namespace detail {

template <class Map, class Key>
auto* Find(Map& map, const Key& key) {
    if constexpr (requires { map.Find(key); }) {
        return map.Find(key);
    } else {
        const auto found = map.find(key);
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
    } else {
        map.insert_or_assign(key, std::move(value));
    }
}

template <class Map>
void Erase(Map& map, const KeyOf<Map>& key) {
    if constexpr (requires { map.Remove(key); }) {
        map.Remove(key);
    } else {
        map.erase(key);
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
            value += *current;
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

template <class Sequence, class Selector = std::identity>
BigWrapper Sum(const Sequence& source, Selector selector = {}) {
    BigWrapper sum;
    for (const auto& element : source) sum += std::invoke(selector, element);
    return sum;
}

// Makes the keys of `dict` follow those of `other`, typically saved state against a table's rows. Keys in both go to
// overlapEvent(key, value, row); keys that `other` lacks are removed, the last first; each missing key goes to
// createEvent(key, row), which is to add it.
template <class Map, class Other, class Overlap, class Create>
void ExceptWithout(Map& dict, const Other& other, Overlap overlapEvent, Create createEvent) {
    std::vector<detail::KeyOf<Map>> stale;
    for (auto& [key, value] : dict) {
        if (const auto* row = detail::Find(other, key)) {
            overlapEvent(key, value, *row);
        } else {
            stale.push_back(key);
        }
    }
    for (auto key = stale.rbegin(); key != stale.rend(); ++key) detail::Erase(dict, *key);
    for (const auto& [key, row] : other) {
        if (!detail::Find(dict, key)) createEvent(key, row);
    }
}

// Missing keys get valueFactory(key, row).
template <class Map, class Other, class Factory>
void ExceptWithout(Map& dict, const Other& other, Factory valueFactory) {
    ExceptWithout(
        dict, other, [](const auto&...) {},
        [&](const auto& key, const auto& row) { detail::Set(dict, key, valueFactory(key, row)); });
}

// Missing keys get the default value.
template <class Map, class Other>
void ExceptWithout(Map& dict, const Other& other) {
    ExceptWithout(dict, other, [](const auto&...) { return detail::ValueOf<Map>{}; });
}

}  // namespace lf::EnumerableUtils
