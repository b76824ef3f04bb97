#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/task.h"
#include "engine/core/waits.h"
#include "engine/scene/object_template.h"

namespace lf {

// What every handle is, whatever it holds: the wrapper of an address keeps its handle as this.
class IAddressableInstance {
public:
    virtual ~IAddressableInstance() = default;
};

// How the assets of a type are read by their address, each load anew. Every type that a handle holds has one.
template <class T>
struct AddressableLoader;

template <>
struct AddressableLoader<ObjectTemplate> {
    static Task<std::shared_ptr<const ObjectTemplate>> Load(std::string key) { return Templates::LoadShared(key); }
};

template <class T>
class AddressableInstance;

// The bookkeeping of one address that is loaded or being loaded.
class AddressableInstanceWrapper {
public:
    static AddressableInstanceWrapper Empty() { return AddressableInstanceWrapper(nullptr); }
    explicit AddressableInstanceWrapper(std::unique_ptr<IAddressableInstance> instance)
        : Instance(std::move(instance)) {}

    void Counting() { ++_referenceCount; }
    // At 0 the count stays, and the answer is no: the caller is the last holder.
    bool TryDiscounting() {
        if (_referenceCount == 0) return false;
        --_referenceCount;
        return true;
    }
    bool IsEmpty() const { return !Instance; }

    // A copy of the handle, made when the load finished; null while it runs.
    std::unique_ptr<IAddressableInstance> Instance;

private:
    template <class T>
    friend class AddressableInstance;

    // The holders beyond the first.
    std::uint32_t _referenceCount = 0;
    // The load belongs to everyone who waits for it, so it goes on when the caller who began it is cancelled.
    Task<> _load;
    // Of a load that failed: everyone who waits for it gets this.
    std::exception_ptr _failure;
    // Whether the first holder, who is not counted, has its handle. That is the caller who began the load unless it
    // was cancelled: then it is the first of the others who wait for it.
    bool _isHeld = false;
    // The callers waiting for the load. A load that nobody holds is let go once it has ended and none of them is left.
    int _waiting = 0;
};

// A hold on an asset that is loaded by its address. All holders of one address share one load, which is released
// when the last holder disposes its handle: a later Create loads it anew. A copy of a handle is no holder of its own.
// The game holds scene-object templates; the copies that a holder places in the scene are its own to destroy.
template <class T>
class AddressableInstance : public IAddressableInstance {
public:
    // A load that fails, fails everyone who waits for it; the next Create tries again.
    static Task<AddressableInstance> Create(std::string key);
    // The handle that holds nothing, like a default-made one.
    static AddressableInstance Empty() { return {}; }
    AddressableInstance() = default;

    // "empty" for the empty handle.
    std::string Key() const { return _key; }
    bool IsEmpty() const { return !_object && _key == EmptyKey; }
    // Fails for a handle whose address has been released, or was never loaded.
    operator const T&() const;
    const T& operator*() const { return static_cast<const T&>(*this); }
    const T* operator->() const { return &**this; }
    // Lets go of the address; the last holder to do so releases the asset, and its handle becomes the empty one. A
    // second call does nothing.
    void Dispose();

private:
    static constexpr char EmptyKey[] = "empty";
    struct InstanceMap : std::unordered_map<std::string, std::shared_ptr<AddressableInstanceWrapper>> {
        InstanceMap() { reserve(256); }
    };

    AddressableInstance(std::string key, std::shared_ptr<const T> object)
        : _key(std::move(key)), _object(std::move(object)) {}

    // Every address of this type that is loaded or being loaded.
    static InstanceMap& s_instanceMap() { return PerRun<InstanceMap>(); }
    static Task<> Load(std::string key, AddressableInstanceWrapper& wrapper);
    // Takes the wrapper's finished load out of the map when nobody holds it or waits for it any longer.
    static void ReleaseUnclaimed(const std::string& key, AddressableInstanceWrapper& wrapper);

    // One caller of Create waiting for the load of its key, from before the load begins until it has its handle or
    // has left, cancelled or failed.
    struct Waiter {
        Waiter(std::string key, std::shared_ptr<AddressableInstanceWrapper> waitedFor)
            : key(std::move(key)), wrapper(std::move(waitedFor)) {
            ++wrapper->_waiting;
        }
        Waiter(const Waiter&) = delete;
        Waiter& operator=(const Waiter&) = delete;
        ~Waiter() {
            --wrapper->_waiting;
            ReleaseUnclaimed(key, *wrapper);
        }
        std::string key;
        std::shared_ptr<AddressableInstanceWrapper> wrapper;
    };

    std::string _key = EmptyKey;
    std::shared_ptr<const T> _object;
    // A holder that is not the last keeps its key and asset, so this is what tells that it has let go already.
    bool _hasLetGo = false;
};

template <class T>
Task<AddressableInstance<T>> AddressableInstance<T>::Create(std::string key) {
    while (true) {
        const auto found = s_instanceMap().find(key);
        const bool isNew = found == s_instanceMap().end();
        // In the map at once, so that those who come while it loads wait for this load; and counted as waiting
        // before the load begins, so that a load that ends at once is not let go under its caller.
        const Waiter waiter(
            key,
            isNew ? s_instanceMap()
                        .emplace(key, std::make_shared<AddressableInstanceWrapper>(AddressableInstanceWrapper::Empty()))
                        .first->second
                  : found->second);
        AddressableInstanceWrapper& wrapper = *waiter.wrapper;
        if (isNew) wrapper._load = Load(key, wrapper);
        co_await WaitUntil([&wrapper] { return !wrapper.IsEmpty() || wrapper._failure; });
        if (wrapper._failure) std::rethrow_exception(wrapper._failure);

        // Its last holder may have let it go since it finished, in this frame; then it is loaded anew.
        const auto now = s_instanceMap().find(key);
        if (now == s_instanceMap().end() || now->second != waiter.wrapper) continue;
        if (wrapper._isHeld) {
            wrapper.Counting();
        } else {
            wrapper._isHeld = true;
        }
        co_return static_cast<const AddressableInstance&>(*wrapper.Instance);
    }
}

template <class T>
Task<> AddressableInstance<T>::Load(std::string key, AddressableInstanceWrapper& wrapper) {
    try {
        std::shared_ptr<const T> object = co_await AddressableLoader<T>::Load(key);
        wrapper.Instance.reset(new AddressableInstance(key, std::move(object)));
    } catch (...) {
        wrapper._failure = std::current_exception();
    }
    // Either may end the wrapper with this task, which then stops here.
    if (!wrapper._failure) {
        ReleaseUnclaimed(key, wrapper);
    } else if (const auto found = s_instanceMap().find(key);
               found != s_instanceMap().end() && found->second.get() == &wrapper) {
        s_instanceMap().erase(found);
    }
}

template <class T>
void AddressableInstance<T>::ReleaseUnclaimed(const std::string& key, AddressableInstanceWrapper& wrapper) {
    if (wrapper._waiting > 0 || wrapper._isHeld || wrapper.IsEmpty()) return;
    if (const auto found = s_instanceMap().find(key); found != s_instanceMap().end() && found->second.get() == &wrapper)
        s_instanceMap().erase(found);
}

template <class T>
AddressableInstance<T>::operator const T&() const {
    if (!_object || !s_instanceMap().contains(_key))
        throw std::logic_error("이 인스턴스는 이미 Dispose 되었거나 존재하지 않습니다.");
    return *_object;
}

template <class T>
void AddressableInstance<T>::Dispose() {
    if (_hasLetGo) return;
    const auto found = s_instanceMap().find(_key);
    if (found == s_instanceMap().end()) return;
    _hasLetGo = true;
    if (found->second->TryDiscounting()) return;

    // The last holder: the loader keeps nothing, so the asset goes with the handles that hold it, and the copies
    // placed from it keep it until they are gone.
    _object.reset();
    s_instanceMap().erase(found);
    _key = EmptyKey;
}

}  // namespace lf
