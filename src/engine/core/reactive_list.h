/*
 * Wraps a vector so that each edit is made first and announced afterwards: listeners read the list
 * as it already stands. Edits that alter the size end in CountChanged, while replacing an item
 * skips the count signal.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/signal.h"

namespace lf {

// A list that announces its changes. Each change emits its own signal first and OnChanged last.
template <class T>
class ReactiveList {
public:
    ReactiveList() = default;
    explicit ReactiveList(std::vector<T> items) : _items(std::move(items)) {}

    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    // The vector's own reference type also suits bool, whose items are packed bits. A bad index
    // throws.
    typename std::vector<T>::const_reference operator[](int index) const { return _items.at(index); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(_items, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        // Stores a copy and emits the parameter, which stays valid even if a listener edits the
        // list. The index may equal Count(), which appends.
        _items.insert(_items.begin() + index, item);
        OnAdded.Emit(index, item);
        CountChanged();
    }
    // Announces also an equal value.
    void Set(int index, T item) {
        _items.at(index) = item;
        OnReplaced.Emit(index, item);
        OnChanged.Emit();
    }
    void RemoveAt(int index) {
        // Moved out before the erase so that listeners still get the removed value, with the index
        // it had.
        const T item = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        OnRemoved.Emit(index, item);
        CountChanged();
    }
    // Takes out the first equal item only; a duplicate stays.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    // Listeners get no OnRemoved for the items, only the new count and OnChanged.
    void Clear() {
        if (_items.empty()) return;
        _items.clear();
        CountChanged();
    }

    Signal<int, T> OnAdded, OnRemoved, OnReplaced;
    Signal<int> OnCountChanged;
    Signal<> OnChanged;

private:
    void CountChanged() {
        OnCountChanged.Emit(Count());
        OnChanged.Emit();
    }

    std::vector<T> _items;
};

}  // namespace lf
