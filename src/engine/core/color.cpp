/*
 * Parses hex colours; the length decides whether there is an alpha byte.
 */
#include "engine/core/color.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace lf {

Color ParseColor(std::string_view text) {
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    std::uint32_t value = 0;
    // The parse must reach the end, so "#12x456" is refused.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour like #rrggbb or #rrggbbaa", text));
    }
    // "#ffb34780" splits into 0xffb347 and 0x80, an alpha of 128 / 255, about 0.5.
    return hasAlpha ? ColorFromRgb(value >> 8, (value & 0xff) / 255.f) : ColorFromRgb(value);
}

}  // namespace lf
