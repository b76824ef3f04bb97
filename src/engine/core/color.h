#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace lf {

// Red, green, blue and alpha (.r .g .b .a), each from 0 to 1.
using Color = glm::vec4;

// ColorFromRgb(0xffb347)
constexpr Color ColorFromRgb(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

// "#rrggbb" or "#rrggbbaa", as layouts hand colours to components. Anything else throws.
Color ParseColor(std::string_view text);

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Red{1, 0, 0, 1};
}  // namespace Colors

}  // namespace lf
