#pragma once

#include <set>
#include <string>
#include <string_view>

#include "contracts/backend_dto.h"
#include "data/save/saved_value.h"
#include "foundation/option.h"

namespace lf {

// The player's progress in memory. A key may be in both buffers; the pending value is then the newer one.
struct SaveBuffers {
    // Written since the last save.
    SavedValues Pending;
    // What was loaded, and what saves have merged in.
    SavedValues Saved;
    // The keys whose value has yet to reach the cloud.
    std::set<std::string> Changed;

    // The newest value of that type.
    const SavedValue* Find(std::string_view key, std::string_view type) const;
    void Set(const std::string& key, SavedValue value);
    void Erase(const std::string& key);
    bool IsEmpty() const { return Pending.empty() && Saved.empty(); }

    // Merges the pending buffer into the saved one.
    void OverwriteToSaveBuffer();
    // What that merge would give.
    SavedValues Newest() const;
    void MarkAllChanged();

    // The progress that is pending, if there is any worth reporting.
    IOption<TrackingDataDTO> CreateLoggingDto() const;
    // The saved buffer as standard JSON, without types.
    std::string ToJson() const;
};

}  // namespace lf
