#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/world/draw_list.h"

namespace lf {

// Numbers the pictures of the battle field, so that drawing a frame compares no names.
class SpriteCatalog {
public:
    struct Entry {
        std::string Picture;  // "group/name" or "group/name@palette"
        std::string Part;     // the id of one group of it; empty for all of it

        auto operator<=>(const Entry&) const = default;
    };

    static SpriteCatalog& Current();

    SpriteId Find(const std::string& picture, const std::string& part = {});
    const Entry& At(SpriteId id) const { return _entries.at(static_cast<size_t>(id)); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    std::map<Entry, SpriteId> _ids;
};

// In data a sprite is its picture's name.
void from_json(const nlohmann::json& json, SpriteId& id);

}  // namespace lf
