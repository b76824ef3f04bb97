/*
 * Reads colours from JSON strings and empties a draw list between uses.
 */
#include "engine/world/draw_list.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lf {

void from_json(const nlohmann::json& json, Rgb& color) {
    const auto& text = json.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    // "#ff8000" gives 0xff8000; in "#12zz56" the parser stops after "12", short of the end, and
    // the text is rejected.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, color.Value, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
    }
}

// Backdrop keeps its colour, and the vectors keep their capacity.
void DrawList::Clear() {
    Floors.clear();
    Sprites.clear();
    Bars.clear();
    Texts.clear();
}

}  // namespace lf
