#pragma once

#include <string>
#include <string_view>

namespace lf {

// Lengths and positions in what players type count 16-bit units. Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// Case for the alphabets that players type: Latin-1, Greek, Cyrillic and full-width Latin.
char16_t ToLower(char16_t character);
char16_t ToUpper(char16_t character);

// Unicode's white space, which holds the ideographic space of the CJK input methods; all of it lies below U+10000.
bool IsWhiteSpace(char16_t character);
std::u16string_view TrimWhiteSpace(std::u16string_view text);

}  // namespace lf
