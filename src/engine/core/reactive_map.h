#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"

namespace lf {

// An insertion-ordered map that announces its changes. Each change emits its own signal first and OnChanged last.
// A value changed in place (through At, Find or a walk) announces nothing: follow it with NotifyReset.
template <class Key, class Value>
class ReactiveMap {
public:
    ReactiveMap() = default;
    ReactiveMap(ReactiveMap&&) = default;
    ReactiveMap& operator=(ReactiveMap&&) = default;
    ~ReactiveMap() { OnDestroying.Emit(); }

    const OrderedMap<Key, Value>& Entries() const { return _entries; }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool Contains(const Key& key) const { return _entries.contains(key); }
    Value* Find(const Key& key) { return _entries.Find(key); }
    const Value* Find(const Key& key) const { return _entries.Find(key); }
    Value& At(const Key& key) { return _entries.at(key); }
    const Value& At(const Key& key) const { return _entries.at(key); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Adds or replaces; announces also an equal value.
    void Set(Key key, Value value) {
        const auto [entry, isNew] = _entries.insert_or_assign(key, std::move(value));
        (isNew ? OnAdded : OnReplaced).Emit(key, entry->second);
        if (isNew) OnCountChanged.Emit(Count());
        OnChanged.Emit();
    }
    bool Remove(Key key) {
        if (!_entries.erase(key)) return false;
        OnRemoved.Emit(key);
        OnCountChanged.Emit(Count());
        OnChanged.Emit();
        return true;
    }
    void Clear() {
        const bool hadEntries = !_entries.empty();
        _entries.clear();
        if (hadEntries) OnCountChanged.Emit(0);
        NotifyReset();
    }
    void NotifyReset() {
        OnReset.Emit();
        OnChanged.Emit();
    }

    Signal<Key, Value> OnAdded, OnReplaced;
    Signal<Key> OnRemoved;
    Signal<int> OnCountChanged;
    Signal<> OnReset, OnChanged;
    // The last chance to read the entries.
    Signal<> OnDestroying;

private:
    OrderedMap<Key, Value> _entries;
};

}  // namespace lf
