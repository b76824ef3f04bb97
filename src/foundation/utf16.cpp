/*
 * Converts text between UTF-8 and UTF-16 and answers case and white-space questions about single
 * 16-bit units. Both conversions pass through whole code points: ToUtf16 takes them off the front
 * of its view and splits those from 0x10000 up into surrogate pairs, while ToUtf8 joins the pairs
 * again before encoding. A sequence that breaks off does not stop a conversion, which goes on with
 * the next unread byte or unit. The case and white-space functions search small tables of
 * inclusive ranges.
 */
#include "foundation/utf16.h"

#include <algorithm>
#include <array>
#include <bit>

namespace lf {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

// Runs of capitals whose small letters lie CaseDistance above them.
constexpr int CaseDistance = 0x20;
// The gaps matter: × (0xD7) is left out so that it does not become ÷, and Greek is split because
// 0x3A2 is no letter, though 0x20 above it lies the final sigma, which ToUpper therefore leaves
// alone.
constexpr std::array<std::pair<char16_t, char16_t>, 7> Capitals{
    {{u'A', u'Z'}, {u'À', u'Ö'}, {u'Ø', u'Þ'}, {u'Α', u'Ρ'}, {u'Σ', u'Ω'}, {u'А', u'Я'}, {u'Ａ', u'Ｚ'}}};

// Takes an int because ToUpper passes character - CaseDistance, which is negative for units below
// 0x20.
bool IsCapital(int character) {
    for (const auto& [first, last] : Capitals) {
        if (character >= first && character <= last) return true;
    }
    return false;
}

constexpr std::array<std::pair<char16_t, char16_t>, 10> WhiteSpaces{{{u'\t', u'\r'},
                                                                     {u' ', u' '},
                                                                     {u'\u0085', u'\u0085'},
                                                                     {u'\u00A0', u'\u00A0'},
                                                                     {u'\u1680', u'\u1680'},
                                                                     {u'\u2000', u'\u200A'},
                                                                     {u'\u2028', u'\u2029'},
                                                                     {u'\u202F', u'\u202F'},
                                                                     {u'\u205F', u'\u205F'},
                                                                     {u'\u3000', u'\u3000'}}};

bool IsSurrogate(char32_t point) { return point >= HighSurrogates && point < SurrogatesEnd; }

// Takes one code point off the front.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading 1 bit marks a continuation byte with no lead before it; more than four mark no
    // lead byte at all.
    if (length == 1 || length > 4) return Replacement;

    // Keeps the payload bits of the lead. E2 82 AC has length 3: 0xE2 & 0x0F is 2, then 0x82, then
    // 0x20AC.
    char32_t point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view and is read as a new lead, so E2 41
        // gives U+FFFD and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        point = (point << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point > LastCodePoint || IsSurrogate(point) ? Replacement : point;
}

void AppendCodePoint(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
        return;
    }
    const int length = point < 0x800 ? 2 : (point < FirstPaired ? 3 : 4);
    // The cast keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves the marker
    // 0xE0.
    text += static_cast<char>((0xFF00 >> length) | (point >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    // Ends for any input, since TakeCodePoint removes at least one byte each time.
    while (!utf8.empty()) {
        const char32_t point = TakeCodePoint(utf8);
        if (point < FirstPaired) {
            units += static_cast<char16_t>(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600: the upper bits, 0x3D, give D83D and the lower ten,
            // 0x200, give DE00.
            units += static_cast<char16_t>(HighSurrogates + ((point - FirstPaired) >> 10));
            units += static_cast<char16_t>(LowSurrogates + (point & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string text;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t point = utf16[i];
        if (IsSurrogate(point)) {
            // The 0 past the end is no surrogate, so a high one in last place falls through to the
            // replacement.
            const char32_t low = i + 1 < utf16.size() ? utf16[i + 1] : 0;
            if (point < LowSurrogates && IsSurrogate(low) && low >= LowSurrogates) {
                point = FirstPaired + ((point - HighSurrogates) << 10) + (low - LowSurrogates);
                ++i;
            } else {
                point = Replacement;
            }
        }
        AppendCodePoint(text, point);
    }
    return text;
}

char16_t ToLower(char16_t character) {
    return IsCapital(character) ? static_cast<char16_t>(character + CaseDistance) : character;
}

char16_t ToUpper(char16_t character) {
    return IsCapital(character - CaseDistance) ? static_cast<char16_t>(character - CaseDistance) : character;
}

bool IsWhiteSpace(char16_t character) {
    return std::ranges::any_of(
        WhiteSpaces, [character](const auto& run) { return character >= run.first && character <= run.second; });
}

// The result is a view into the caller's text, so it must not outlive it; text of white space
// alone gives an empty view.
std::u16string_view TrimWhiteSpace(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace lf
