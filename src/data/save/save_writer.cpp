/*
 * Appends each value to one string and derives the commas from that string's last character, so
 * nested values need no stack.
 */
#include "data/save/save_writer.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lf {

void SaveWriter::WriteInteger(std::int64_t value) { WriteRaw(fmt::format_int(value).c_str()); }

void SaveWriter::WriteUnsigned(std::uint64_t value) { WriteRaw(fmt::format_int(value).c_str()); }

// A float keeps its own shortest form: 0.1f becomes 0.1, not 0.10000000149011612.
void SaveWriter::WriteReal(float value) { WriteRaw(fmt::to_string(value)); }

void SaveWriter::WriteReal(double value) { WriteRaw(fmt::to_string(value)); }

void SaveWriter::WriteString(std::string_view value) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(value, isPlain)) {
        // The library escapes these strings and replaces invalid UTF-8 instead of throwing.
        constexpr bool EnsureAscii = true;
        WriteRaw(nlohmann::json(value).dump(-1, ' ', EnsureAscii, nlohmann::json::error_handler_t::replace));
        return;
    }
    WriteRaw("\"");
    _text += value;
    _text += '"';
}

void SaveWriter::WriteRaw(std::string_view text) {
    Separate();
    _text += text;
}

void SaveWriter::WriteName(std::string_view name) {
    WriteString(name);
    _text += ':';
}

void SaveWriter::Separate() {
    if (_text.empty()) return;
    const char last = _text.back();
    // After [1 comes a comma, after [ none. A string ends in its quote, so its content cannot
    // mislead this test.
    if (last != '{' && last != '[' && last != ':') _text += ',';
}

}  // namespace lf
