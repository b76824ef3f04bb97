/*
 * Reads the save text from front to back through one position, without building a tree. Blanks are
 * skipped by Peek, and text that does not fit throws FormatError with the offset. The last mark
 * taken is remembered, so that Next can tell a first element from a later one; reading a plain
 * value clears it. Walk passes over a whole value of any shape and can copy it to a writer.
 */
#include "data/save/save_reader.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "data/save/save_writer.h"
#include "foundation/big_wrapper.h"

namespace lf {
namespace {

// Far more than any record needs; keeps a hostile text from exhausting the stack.
constexpr int MaxDepth = 64;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool SaveReader::TryReadNull() {
    constexpr std::string_view Null = "null";
    if (Peek() != 'n' || !_text.substr(_position).starts_with(Null)) return false;
    _position += Null.size();
    _lastMark = 0;
    return true;
}

bool SaveReader::ReadBool() {
    const std::string_view word = TakeWord();
    if (word != "true" && word != "false") Fail("true or false");
    return word == "true";
}

template <class Number>
Number SaveReader::ReadNumber() {
    const std::string_view word = TakeWord();
    Number number{};
    // The whole word must be used up: for an integer, "12.5" stops at the point and fails. An
    // empty word and a number out of range fail as well.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) Fail("a number");
    return number;
}

std::int64_t SaveReader::ReadInteger() { return ReadNumber<std::int64_t>(); }

std::uint64_t SaveReader::ReadUnsigned() { return ReadNumber<std::uint64_t>(); }

double SaveReader::ReadReal() { return ReadNumber<double>(); }

std::string SaveReader::ReadString() {
    const std::string_view quoted = TakeQuoted();
    // Without a backslash the inner text is copied as it stands; only escapes need the JSON
    // parser, which is told not to throw and gives a non-string on failure.
    if (!quoted.contains('\\')) return std::string(quoted.substr(1, quoted.size() - 2));
    const auto json = nlohmann::json::parse(quoted, nullptr, false);
    if (!json.is_string()) Fail("a well-formed escape");
    return json.get<std::string>();
}

std::string_view SaveReader::ReadRaw() {
    // Skips the blanks first, so that the returned text starts at the value itself.
    Peek();
    const std::size_t start = _position;
    Walk(nullptr, 0);
    return _text.substr(start, _position - start);
}

std::optional<std::string> SaveReader::NextName() {
    if (!Next('{', '}')) return std::nullopt;
    std::string name = ReadString();
    Expect(':');
    return name;
}

void SaveReader::ExpectEnd() {
    Peek();
    if (_position != _text.size()) Fail("the end of the text");
}

void SaveReader::Fail(std::string_view expected) const {
    throw FormatError(fmt::format("Expected {} at offset {}", expected, _position));
}

char SaveReader::Peek() {
    while (_position < _text.size() && IsBlank(_text[_position])) ++_position;
    // The zero at the end equals no mark, so callers can compare without checking for the end.
    return _position < _text.size() ? _text[_position] : '\0';
}

bool SaveReader::TryTake(char mark) {
    if (Peek() != mark) return false;
    ++_position;
    _lastMark = mark;
    return true;
}

void SaveReader::Expect(char mark) {
    if (!TryTake(mark)) Fail(fmt::format("'{}'", mark));
}

bool SaveReader::Next(char open, char close) {
    if (TryTake(close)) return false;
    // In [1,2] the last mark before 1 is the opening bracket, so no comma is due; reading 1 clears
    // it, and a comma must come before 2.
    if (_lastMark != open) Expect(',');
    return true;
}

std::string_view SaveReader::TakeWord() {
    Peek();
    const std::size_t start = _position;
    for (; _position < _text.size(); ++_position) {
        const char c = _text[_position];
        if (c == ',' || c == '}' || c == ']' || IsBlank(c)) break;
    }
    _lastMark = 0;
    return _text.substr(start, _position - start);
}

std::string_view SaveReader::TakeQuoted() {
    if (Peek() != '"') Fail("a string");
    const std::size_t start = _position;
    std::size_t end = start + 1;
    while (end < _text.size() && _text[end] != '"') end += _text[end] == '\\' ? 2 : 1;
    // A backslash skips two characters, so an escaped quote does not end the string. If the text
    // ends in a backslash, the index lands one past the end, hence the comparison with >=.
    if (end >= _text.size()) Fail("a closing quote");
    _position = end + 1;
    _lastMark = 0;
    return _text.substr(start, _position - start);
}

// Just after an opening brace: an object goes on with a name and a colon, or is empty.
bool SaveReader::IsAtOption() {
    if (Peek() != '"') return Peek() != '}';
    // A copy looks ahead, so this reader stays in place: {"a"} is an option that holds a string,
    // {"a":1} is an object.
    SaveReader ahead = *this;
    ahead.TakeQuoted();
    return ahead.Peek() != ':';
}

void SaveReader::Walk(SaveWriter* writer, int depth) {
    // Options count as levels too: depth 64 is still read, 65 fails.
    if (depth > MaxDepth) Fail("less nesting");
    if (TryTake('[')) {
        if (writer) writer->BeginArray();
        while (NextElement()) Walk(writer, depth + 1);
        if (writer) writer->EndArray();
    } else if (!TryTake('{')) {
        const char first = Peek();
        const std::size_t start = _position;
        if (first == '"') {
            // Plain values are read only to check them and to find their end; the writer gets
            // their original text.
            TakeQuoted();
        } else if (first == 't' || first == 'f') {
            ReadBool();
        } else if (!TryReadNull()) {
            ReadReal();
        }
        if (writer) writer->WriteRaw(_text.substr(start, _position - start));
    } else if (IsAtOption()) {
        // The test above has already taken the brace. Only the inner value is written, so {5} is
        // copied as 5.
        Walk(writer, depth + 1);
        EndOption();
    } else {
        if (writer) writer->BeginObject();
        while (const auto name = NextName()) {
            if (writer) writer->WriteName(*name);
            Walk(writer, depth + 1);
        }
        if (writer) writer->EndObject();
    }
}

}  // namespace lf
