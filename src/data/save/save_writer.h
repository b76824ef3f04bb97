#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lf {

// Builds the text of saved values: compact JSON in 7-bit ASCII, with one addition. An option is its value, or null,
// between braces and without a name: {5}, {null}.
class SaveWriter {
public:
    void WriteNull() { WriteRaw("null"); }
    void WriteBool(bool value) { WriteRaw(value ? "true" : "false"); }
    void WriteInteger(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    void WriteReal(float value);
    void WriteReal(double value);
    void WriteString(std::string_view value);
    // A value that is in this form already.
    void WriteRaw(std::string_view text);

    void BeginObject() { WriteRaw("{"); }
    void WriteName(std::string_view name);
    void EndObject() { _text += '}'; }
    void BeginArray() { WriteRaw("["); }
    void EndArray() { _text += ']'; }

    std::string Take() { return std::move(_text); }

private:
    void Separate();

    std::string _text;
};

}  // namespace lf
