#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/to_text.h"

namespace lf {

// What a label is to show, without showing it yet: a text key with its arguments, or a fixed string. Building one
// looks nothing up; the label that is given the entry renders it, and again whenever the language changes.
// A default entry shows nothing. Where "no text" means something, use IOption<LthEntry>.
class LthEntry {
public:
    static constexpr int NoKey = -1;
    static constexpr std::size_t MaxArguments = 16;

    LthEntry() = default;

    template <class... Args>
        requires(sizeof...(Args) <= MaxArguments)
    static LthEntry New(int key, const Args&... args) {
        LthEntry entry;
        entry._key = key;
        entry._arguments = {ToText(args)...};
        return entry;
    }

    // The same words in every language.
    static LthEntry New(std::string text) {
        LthEntry entry;
        entry._string = std::move(text);
        return entry;
    }

    bool HasKey() const { return _key != NoKey; }
    int Key() const { return _key; }
    const std::vector<std::string>& Arguments() const { return _arguments; }
    // The fixed string of an entry without a key.
    const std::string& String() const { return _string; }

    friend bool operator==(const LthEntry&, const LthEntry&) = default;

private:
    int _key = NoKey;
    std::vector<std::string> _arguments;
    std::string _string;
};

}  // namespace lf
