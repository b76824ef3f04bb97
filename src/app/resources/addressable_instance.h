#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/object_template.h"

namespace lf {

// A hold on a template that is loaded by its address. All holders of one address share one load, which is released
// when the last lets go: a later Create loads it anew. The copies that a holder makes are its own to destroy.
class AddressableInstance {
public:
    // A load that fails, fails everyone who waits for it; the next Create tries again.
    static Task<AddressableInstance> Create(std::string key);
    // The handle that holds nothing, like a default-made one.
    static AddressableInstance Empty() { return {}; }

    bool IsEmpty() const { return !_load; }
    // "empty" for the empty handle.
    std::string Key() const;
    const ObjectTemplate& operator*() const;
    const ObjectTemplate* operator->() const { return &**this; }
    // Lets go; a second call does nothing.
    void Dispose() { _load.reset(); }

private:
    struct Load;
    std::shared_ptr<Load> _load;
};

}  // namespace lf
