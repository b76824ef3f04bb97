/*
 * Checks that no text is empty in any listed language and that each one uses the same arguments as
 * the English text. PlaceholdersOf reads the argument numbers as a set, so a translation may
 * reorder or repeat them. CheckTexts reports at most one fault for each text and language.
 */
#include <algorithm>
#include <charconv>
#include <optional>

#include "playtest/validate/content.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

// The argument numbers that a text uses; nothing when a brace is out of place.
std::optional<std::set<unsigned>> PlaceholdersOf(std::string_view text) {
    std::set<unsigned> numbers;
    for (std::size_t at = text.find_first_of("{}"); at != text.npos; at = text.find_first_of("{}", at + 1)) {
        // A doubled brace stands for the character itself, so both are skipped.
        if (at + 1 < text.size() && text[at + 1] == text[at]) {
            ++at;
            continue;
        }
        const std::size_t end = text.find('}', at);
        // Either a closing brace with no opening one, or an opening brace that is never closed.
        // The result is then no set at all, unlike the empty set of a text without placeholders.
        if (end == at || end == text.npos) return {};

        unsigned number = 0;
        const auto [stop, error] = std::from_chars(&text[at + 1], &text[end], number);
        // The number must be followed by the closing brace, a comma or a colon: {0} and {1:d}
        // pass, while {} and {0x} do not.
        if (error != std::errc{} || !std::string_view("},:").contains(*stop)) return {};
        numbers.insert(number);
        at = end;
    }
    return numbers;
}

}  // namespace

void CheckTexts(Content& content) {
    for (const auto& [key, row] : content.Texts().Fields) {
        // If the English text has a brace out of place, there is nothing to compare with, and the
        // other languages are checked only for themselves.
        const auto english = PlaceholdersOf(row.En());
        for (const LanguageColumn& column : LanguageColumns) {
            const auto report = [&](const char* message) {
                content.Report({content.FileOfText(key), std::to_string(key), std::string(column.Name), message});
            };
            const std::string& text = row.Strings.at(column.Language);
            const auto placeholders = PlaceholdersOf(text);
            if (text.empty()) {
                report("empty");
            } else if (!placeholders) {
                report("a brace is out of place");
            } else if (english && placeholders != english) {
                report("its placeholders differ from those of en");
            }
        }
    }
}

}  // namespace lf::validate
