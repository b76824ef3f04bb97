#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/save/cloneable.h"
#include "data/save/save_manager.h"
#include "engine/core/reactive.h"
#include "engine/core/reactive_list.h"
#include "engine/core/reactive_map.h"
#include "foundation/debug_utils.h"

// Ties reactive state to keys of the save. A binding loads what is stored under its key, or else stores what the
// container holds, and from then on stores every change until its handle is gone. Systems bind on
// SaveManager::OnLoaded. What is stored is a snapshot: the store and a container never share a record.
namespace lf::SaveUtils {
namespace detail {

// Calls `write` a frame after the last change, or sooner if the save is written or the container goes.
Subscription WriteWhenQuiet(const Signal<>& changed, const Signal<>& destroying, std::function<void()> write);

// Names the copy's maker, as the stopwatch's line names whoever stops it.
void LogTempCopy(std::size_t count, const DebugUtils::Caller& caller);

}  // namespace detail

// The copies that are stored, so that the store and a container never share a record.
template <class Key, class Value>
OrderedMap<Key, Value> CreateTempDictionary(const ReactiveMap<Key, Value>& rxProperty) {
    DebugUtils::StartStopwatch();
    OrderedMap<Key, Value> copy = rxProperty.Entries();
    detail::LogTempCopy(copy.size(), DebugUtils::Caller::current());
    return copy;
}

// Each record is stored as its clone; a null stays null.
template <class Key, CloneableRecord Record>
OrderedMap<Key, Record> CreateTempDictionaryRef(const ReactiveMap<Key, Record>& rxProperty) {
    DebugUtils::StartStopwatch();
    OrderedMap<Key, Record> copy;
    for (const auto& [key, record] : rxProperty.Entries()) copy.try_emplace(key, CloneRecord(record));
    detail::LogTempCopy(copy.size(), DebugUtils::Caller::current());
    return copy;
}

template <class T>
std::vector<T> CreateTempList(const ReactiveList<T>& rxProperty) {
    return std::vector<T>(rxProperty.Items().begin(), rxProperty.Items().end());
}

template <class T>
T GetOrSet(const std::string& name, T defaultValue) {
    if (auto stored = SaveManager::Get<T>(name)) return std::move(*stored);
    SaveManager::TrySet(name, defaultValue);
    return defaultValue;
}

// Binding stores the value in any case, so its key is part of the next save.
template <class T>
Subscription GetOrSetAndObserve(Reactive<T>& rxProperty, std::string name) {
    if (auto stored = SaveManager::Get<T>(name)) rxProperty.Set(std::move(*stored));
    return rxProperty.Subscribe([name = std::move(name)](const T& value) { SaveManager::TrySet(name, value); });
}

// A stored list replaces the container's elements.
template <class T>
Subscription GetOrSetAndObserve(ReactiveList<T>& rxProperty, std::string name) {
    const auto write = [&rxProperty, name] { SaveManager::TrySet(name, CreateTempList(rxProperty)); };
    if (const auto stored = SaveManager::Get<std::vector<T>>(name)) {
        rxProperty.Clear();
        for (const T& element : *stored) rxProperty.Add(element);
    } else {
        write();
    }
    return rxProperty.OnChanged.Subscribe(write);
}

namespace detail {
template <class Key, class Value, class Copy>
Subscription OverwriteAndObserve(ReactiveMap<Key, Value>& rxProperty, std::string name, Copy copy) {
    const auto write = [&rxProperty, name, copy] { SaveManager::TrySet(name, copy(rxProperty)); };
    // What the store gives back is made from its text, so it is a record of the container's own.
    if (auto stored = SaveManager::Get<OrderedMap<Key, Value>>(name)) {
        for (auto& [key, value] : *stored) rxProperty.Set(key, std::move(value));
    } else {
        write();
    }
    return WriteWhenQuiet(rxProperty.OnChanged, rxProperty.OnDestroying, write);
}
}  // namespace detail

// Stored entries overwrite the container's; its other entries stay. A burst of changes is written once, a frame later.
template <class Key, class Value>
Subscription OverwriteAndObserve(ReactiveMap<Key, Value>& rxProperty, std::string name) {
    return detail::OverwriteAndObserve(rxProperty, std::move(name),
                                       [](const ReactiveMap<Key, Value>& map) { return CreateTempDictionary(map); });
}

// For a map of records that are changed in place; follow each such change with CallSaveFlag. Only a record's
// described members are stored, and a null stays null.
template <class Key, CloneableRecord Record>
Subscription OverwriteAndObserveRef(ReactiveMap<Key, Record>& rxProperty, std::string name) {
    return detail::OverwriteAndObserve(
        rxProperty, std::move(name), [](const ReactiveMap<Key, Record>& map) { return CreateTempDictionaryRef(map); });
}

template <class Key, class Value>
void CallSaveFlag(ReactiveMap<Key, Value>& rxProperty) {
    rxProperty.NotifyReset();
}

}  // namespace lf::SaveUtils
