/*
 * Builds the output in one pass over the pattern: text is copied up to the next brace, then a
 * doubled brace or a placeholder is taken from the front. AppendArgument parses a placeholder and
 * writes its padded argument; when it refuses, the whole result is nullopt, so a partly filled
 * text never gets out.
 */
#include "app/localization/composite_format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace lf {
namespace {

template <class T>
bool TakeNumber(std::string_view& text, T& number) {
    // No leading space or plus sign is accepted, nor a minus for the unsigned index, so "{ 0}" and
    // "{-1}" are malformed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc();
}

// Skips the continuation bytes of UTF-8, so two Hangul syllables of three bytes each count as 2,
// not 6.
std::ptrdiff_t CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

// `placeholder` is what stands between the braces.
bool AppendArgument(std::string& output, std::string_view placeholder, std::span<const std::string> arguments) {
    if (placeholder.contains('{')) return false;
    placeholder = placeholder.substr(0, placeholder.find(':'));

    std::size_t index = 0;
    std::int16_t width = 0;
    if (!TakeNumber(placeholder, index) || index >= arguments.size()) return false;
    if (placeholder.starts_with(',')) {
        placeholder.remove_prefix(1);
        if (!TakeNumber(placeholder, width)) return false;
    }
    if (!placeholder.empty()) return false;

    const std::string& argument = arguments[index];
    // Width 5 with a two-character argument gives 3 spaces; an argument longer than the width is
    // kept whole, as the padding stops at 0.
    const auto padding =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, std::abs(width) - CountCharacters(argument)));
    if (width > 0) output.append(padding, ' ');
    output += argument;
    if (width < 0) output.append(padding, ' ');
    return true;
}

}  // namespace

std::optional<std::string> CompositeFormat(std::string_view pattern, std::span<const std::string> arguments) {
    std::string output;
    while (true) {
        const std::size_t brace = pattern.find_first_of("{}");
        output += pattern.substr(0, brace);
        if (brace == std::string_view::npos) return output;
        pattern.remove_prefix(brace);

        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            output += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t end = pattern.find('}');
        // Position 0 is a lone closing brace; npos is an opening one that is never closed.
        if (end == 0 || end == std::string_view::npos) return std::nullopt;
        if (!AppendArgument(output, pattern.substr(1, end - 1), arguments)) return std::nullopt;
        pattern.remove_prefix(end + 1);
    }
}

}  // namespace lf
