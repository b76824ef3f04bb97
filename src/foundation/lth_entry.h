#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/to_text.h"

namespace lf {

namespace detail {

// The arguments of an entry, each in its own type until the entry is applied.
class LthArguments {
public:
    virtual ~LthArguments() = default;
    virtual std::vector<std::string> Texts() const = 0;
};

// A text argument is kept as its own string, so that the entry never points into the caller's buffer.
template <class T>
using LthArgument = std::conditional_t<std::convertible_to<const T&, std::string_view>, std::string, std::decay_t<T>>;

template <class... T>
class TypedLthArguments final : public LthArguments {
public:
    explicit TypedLthArguments(const T&... args) : _argN(args...) {}

    std::vector<std::string> Texts() const override {
        return std::apply([](const auto&... each) { return std::vector<std::string>{ToText(each)...}; }, _argN);
    }

private:
    std::tuple<T...> _argN;  // _arg1 … _argN, in the order given.
};

}  // namespace detail

// A fixed string, shown in the same words in every language.
class LthEntryString {
public:
    LthEntryString() = default;
    explicit LthEntryString(std::string string) : _string(std::move(string)) {}

    const std::string& String() const { return _string; }

    friend bool operator==(const LthEntryString&, const LthEntryString&) = default;

private:
    std::string _string;
};

// What a label is to show, without showing it yet: a text key with its arguments, or a fixed string. Building one
// looks nothing up and formats nothing; the label that is given the entry turns the arguments into text and renders
// it, and again whenever the language changes. An entry never changes, so one may be shared by many holders.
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
        if constexpr (sizeof...(Args) > 0) {
            entry._arguments = std::make_shared<const detail::TypedLthArguments<detail::LthArgument<Args>...>>(args...);
        }
        return entry;
    }

    // The same words in every language.
    static LthEntry New(std::string string) {
        LthEntry entry;
        entry._string = LthEntryString(std::move(string));
        return entry;
    }

    bool HasKey() const { return _key != NoKey; }
    int Key() const { return _key; }
    // The arguments' texts, made now.
    std::vector<std::string> Arguments() const { return _arguments ? _arguments->Texts() : std::vector<std::string>(); }
    // What an entry without a key shows.
    const LthEntryString& StringEntry() const { return _string; }

    // By what they show: the key, the arguments' texts and the string.
    friend bool operator==(const LthEntry& a, const LthEntry& b) {
        return a._key == b._key && a._string == b._string && a.Arguments() == b.Arguments();
    }

private:
    int _key = NoKey;
    std::shared_ptr<const detail::LthArguments> _arguments;
    LthEntryString _string;
};

}  // namespace lf
