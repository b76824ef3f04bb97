/*
 * Holds three fixed scene names and tells a dungeon scene by a case-sensitive substring.
 */
#pragma once

#include <string_view>

namespace lf::scene_names {

inline constexpr char Title[] = "CI";
inline constexpr char Loading[] = "LoadingScreen";
inline constexpr char Stage[] = "Prototype";

inline bool IsDungeon(std::string_view scene) { return scene.contains("Dungeon"); }

}  // namespace lf::scene_names
