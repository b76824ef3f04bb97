#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

class SaveWriter;

// Reads what SaveWriter wrote, from front to back. Whatever is not as expected throws a FormatError that says where.
class SaveReader {
public:
    explicit SaveReader(std::string_view text) : _text(text) {}

    // Takes a null if that is what comes next.
    bool TryReadNull();
    bool ReadBool();
    std::int64_t ReadInteger();
    std::uint64_t ReadUnsigned();
    double ReadReal();
    std::string ReadString();
    // The text of the next value, whatever it is.
    std::string_view ReadRaw();
    // Copies the next value as standard JSON, which has no braces around options.
    void CopyAsJson(SaveWriter& writer) { Walk(&writer, 0); }

    void BeginObject() { Expect('{'); }
    // The name of the next member; none after the last, which also ends the object.
    std::optional<std::string> NextName();
    void EndOption() { Expect('}'); }
    void BeginArray() { Expect('['); }
    // False after the last element, which also ends the array.
    bool NextElement() { return Next('[', ']'); }
    void ExpectEnd();

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    char Peek();
    bool TryTake(char mark);
    void Expect(char mark);
    bool Next(char open, char close);
    std::string_view TakeWord();
    std::string_view TakeQuoted();
    bool IsAtOption();
    void Walk(SaveWriter* writer, int depth);
    template <class Number>
    Number ReadNumber();

    std::string_view _text;
    std::size_t _position = 0;
    char _lastMark = 0;  // The punctuation just taken, or 0 after a value.
};

}  // namespace lf
