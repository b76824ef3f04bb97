/*
 * Joins a list, which holds the entries in their order, with a hash index from each key to its
 * place in that list. Lookups go through the index and walks through the list. Each key must be in
 * both, so additions go through try_emplace, and erase and clear change the two together.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace lf {

// A hash map that is walked in the order of insertion. References to its values stay valid until they are erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // Of entries with the same key, the first one stays.
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    // The index holds iterators into its own list, so a copy must build a new index; copied
    // iterators would point into the other map.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    // Moving a list keeps the iterators to its elements valid, so the index can move along with
    // it.
    OrderedMap(OrderedMap&&) = default;
    // The copy is finished before it is moved in, so a failure while copying leaves this map as it
    // was.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) = default;
    // Compares the lists, so the order counts: the same entries inserted in another order are not
    // equal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    // Like back, needs a map that is not empty.
    const value_type& front() const { return _entries.front(); }
    const value_type& back() const { return _entries.back(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    iterator find(const Key& key) {
        const auto found = _index.find(key);
        // The index has an end of its own, which must be turned into the list's.
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

    // The value, or null.
    Value* Find(const Key& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap&>(*this).Find(key); }

    Value& at(const Key& key) {
        if (Value* value = Find(key)) return *value;
        throw std::out_of_range("No entry with the key " + Describe(key));
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap&>(*this).at(key); }
    // A missing key is added with a value-initialized Value, such as 0 for an int, so reading this
    // way can grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // When the key exists, the arguments are not touched, so a value passed with std::move is
        // still intact.
        if (const auto found = find(key); found != end()) return {found, false};
        // Key and value are built inside the list node, so Value need not be copyable or movable.
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }
    // A key that is there already keeps its place.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const auto found = find(key);
        if (found == end()) return try_emplace(key, std::move(value));
        found->second = std::move(value);
        return {found, false};
    }
    bool erase(const Key& key) {
        // The key is last used here, before the entry goes, so it may be a reference to the key
        // stored in that very entry.
        const auto node = _index.extract(key);
        if (node) _entries.erase(node.mapped());
        return !node.empty();
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

private:
    static std::string Describe(const Key& key) {
        // Numbers and enums are shown as integers and strings as they are; for other keys the
        // message reads "No entry with the key asked for".
        if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
            return std::to_string(static_cast<long long>(key));
        } else if constexpr (std::is_convertible_v<Key, std::string>) {
            return key;
        } else {
            return "asked for";
        }
    }

    std::list<value_type> _entries;
    // Depends on std::list leaving its nodes in place: adding or erasing other entries does not
    // invalidate these iterators.
    std::unordered_map<Key, iterator> _index;
};

}  // namespace lf
