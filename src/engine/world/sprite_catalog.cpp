/*
 * Gives each pair of picture and part a number on first request, which is its index in the list of
 * entries.
 */
#include "engine/world/sprite_catalog.h"

#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"

namespace lf {

SpriteCatalog& SpriteCatalog::Current() { return PerRun<SpriteCatalog>(); }

SpriteId SpriteCatalog::Find(const std::string& picture, const std::string& part) {
    // Ids are positions in _entries, so entries may be appended but not removed or reordered.
    const auto [place, isNew] = _ids.try_emplace({picture, part}, static_cast<SpriteId>(_entries.size()));
    if (isNew) _entries.push_back(place->first);
    return place->second;
}

void from_json(const nlohmann::json& json, SpriteId& id) { id = SpriteCatalog::Current().Find(json); }

}  // namespace lf
