/*
 * Picks the stored form of a type at compile time: Write and Read run through parallel chains of
 * type tests and call themselves for what a type contains. Both chains must agree on the form, or
 * existing saves no longer read back. A type can pass several tests and the first one wins, so
 * their order matters; what passes none is treated as a record. Read replaces what the given
 * object holds, except for record members that the text lacks, and mismatches found here end in
 * SaveReader::Fail.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "data/save/save_reader.h"
#include "data/save/save_writer.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/reactive.h"
#include "foundation/big_wrapper.h"
#include "foundation/option.h"

// The stored form of every type that can be saved.
//
//   flags, numbers, strings   as in JSON; an enumeration is its number
//   BigWrapper                its save text as a string: "2.5"
//   DateTime                  {"ticks":638000000000000000}
//   optional                  {5} or {null}
//   shared_ptr, unique_ptr    what it points to, or null
//   Reactive                  its value
//   lists, sets, arrays       [1,2]
//   maps with integer keys    {"7":true}
//   described records         their described members by name; an empty type is {}
//
// A record may gain and lose members: one that the text lacks keeps its default, and an unknown one is skipped.
namespace lf::serializer {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
// Rebuilds the Reactive type from what Value() returns and compares, so a class derived from
// Reactive does not match.
template <class T>
concept Watched = std::same_as<T, Reactive<std::remove_cvref_t<decltype(std::declval<T>().Value())>>>;
// The call to reset sets smart pointers apart from other types with an element_type, such as
// std::span.
template <class T>
concept Pointer = requires(T pointer) {
    typename T::element_type;
    pointer.reset();
};
// Integral keys only, because ParseMapKey reads the names back as integers.
template <class T>
concept Map = std::integral<typename T::key_type> && requires { typename T::mapped_type; };
// Matters for the stored type name; Write and Read treat a set like any other Sequence.
template <class T>
concept Set = !Map<T> && requires { typename T::key_type; };
// Strings and maps satisfy this too, so Write and Read have to test for those earlier.
template <class T>
concept Sequence = requires(const T& sequence) {
    typename T::value_type;
    sequence.begin();
};

// Covers private and protected members as well as those of described bases.
template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

void WriteDateTime(SaveWriter& writer, DateTime value);
DateTime ReadDateTime(SaveReader& reader);
std::int64_t ParseMapKey(const SaveReader& reader, const std::string& name);

template <class T>
void Write(SaveWriter& writer, const T& value) {
    // Has to come before the integral tests, since bool is an unsigned integral type as well.
    if constexpr (std::same_as<T, bool>) {
        writer.WriteBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(writer, std::to_underlying(value));
    } else if constexpr (std::signed_integral<T>) {
        writer.WriteInteger(value);
    } else if constexpr (std::unsigned_integral<T>) {
        writer.WriteUnsigned(value);
    } else if constexpr (std::floating_point<T>) {
        writer.WriteReal(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.WriteString(value);
    } else if constexpr (std::same_as<T, BigWrapper>) {
        writer.WriteString(value.ToString());
    } else if constexpr (std::same_as<T, DateTime>) {
        WriteDateTime(writer, value);
    } else if constexpr (Optional<T>) {
        writer.BeginObject();
        value ? Write(writer, *value) : writer.WriteNull();
        writer.EndObject();
    } else if constexpr (Pointer<T>) {
        value ? Write(writer, *value) : writer.WriteNull();
    } else if constexpr (Watched<T>) {
        Write(writer, value.Value());
    } else if constexpr (Map<T>) {
        writer.BeginObject();
        for (const auto& [key, element] : value) {
            writer.WriteName(std::to_string(key));
            Write(writer, element);
        }
        writer.EndObject();
    } else if constexpr (Sequence<T>) {
        writer.BeginArray();
        // The element type is spelled out because std::vector<bool> yields proxy objects, which
        // then convert to bool.
        for (const auto& element : value) Write<typename T::value_type>(writer, element);
        writer.EndArray();
    } else {
        writer.BeginObject();
        // An empty type is written as {} and needs no description.
        if constexpr (!std::is_empty_v<T>) {
            static_assert(boost::describe::has_describe_members<T>::value, "Describe a record to save it");
            boost::mp11::mp_for_each<Members<T>>([&](auto member) {
                writer.WriteName(member.name);
                Write(writer, value.*member.pointer);
            });
        }
        writer.EndObject();
    }
}

template <std::integral To, std::integral From>
To Narrow(const SaveReader& reader, From number) {
    // in_range compares by value, without sign conversion: 300 fails for an 8-bit type, and a map
    // key of -1 fails for an unsigned one instead of wrapping.
    if (!std::in_range<To>(number)) reader.Fail("a number in range");
    return static_cast<To>(number);
}

template <class T>
void Read(SaveReader& reader, T& value);

template <class T>
T ReadNew(SaveReader& reader) {
    // Value-initialized, so a number starts at 0 and a record at its defaults, which stay for
    // members that the text lacks.
    T value{};
    Read(reader, value);
    return value;
}

template <class T>
void ReadElements(SaveReader& reader, T& elements) {
    using Element = typename T::value_type;
    reader.BeginArray();
    // What can be cleared can grow. Inserting at the end appends to a vector and is a mere hint to
    // a std::set, where duplicates collapse. A fixed array must match in length: [1,2] fails for
    // three elements.
    if constexpr (requires { elements.clear(); }) {
        elements.clear();
        while (reader.NextElement()) elements.insert(elements.end(), ReadNew<Element>(reader));
    } else {
        for (Element& element : elements) {
            if (!reader.NextElement()) reader.Fail("more elements");
            Read(reader, element);
        }
        // This call also takes the closing bracket, so it is needed when the count matches too.
        if (reader.NextElement()) reader.Fail("fewer elements");
    }
}

template <class T>
void ReadMembers(SaveReader& reader, [[maybe_unused]] T& record) {
    reader.BeginObject();
    while (const auto name = reader.NextName()) {
        bool isKnown = false;
        if constexpr (!std::is_empty_v<T>) {
            boost::mp11::mp_for_each<Members<T>>([&](auto member) {
                // mp_for_each cannot be left early, so the flag turns the remaining rounds into
                // no-ops. It also keeps a second member of the same name from reading a value that
                // is already taken.
                if (isKnown || *name != member.name) return;
                isKnown = true;
                Read(reader, record.*member.pointer);
            });
        }
        // The unknown value has to be consumed, or the next NextName would start in front of it.
        if (!isKnown) reader.ReadRaw();
    }
}

// The diagnostic lines of an option read between its braces.
inline void LogOptionRead(std::string_view line) { Log::Info(fmt::format("[OptionSaveAdapter] {}", line)); }

template <class T>
std::string OptionText(const T& value) {
    if constexpr (HasText<T>) {
        return ToText(value);
    } else {
        return ShortTypeName<T>();
    }
}

template <class T>
void Read(SaveReader& reader, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = reader.ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadNew<std::underlying_type_t<T>>(reader));
    } else if constexpr (std::signed_integral<T>) {
        value = Narrow<T>(reader, reader.ReadInteger());
    } else if constexpr (std::unsigned_integral<T>) {
        value = Narrow<T>(reader, reader.ReadUnsigned());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(reader.ReadReal());
    } else if constexpr (std::same_as<T, std::string>) {
        value = reader.ReadString();
    } else if constexpr (std::same_as<T, BigWrapper>) {
        value = BigWrapper::Parse(reader.ReadString());
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ReadDateTime(reader);
    } else if constexpr (Optional<T>) {
        value.reset();
        // A bare null is accepted as well as {null}, but a value needs its braces: 5 alone fails
        // at BeginObject.
        if (reader.TryReadNull()) return;
        reader.BeginObject();
        if (reader.TryReadNull()) {
            LogOptionRead("value: null");
            LogOptionRead(OptionUtils::ToString(value));
        } else {
            // Read completely before the option gets a value, so a failure here leaves the option
            // empty.
            auto held = ReadNew<typename T::value_type>(reader);
            LogOptionRead("value: " + OptionText(held));
            // Starts with a default value, so the two lines logged around the assignment show the
            // option before and after it.
            value.emplace();
            LogOptionRead(OptionUtils::ToString(value) + " _value");
            *value = std::move(held);
            LogOptionRead(OptionUtils::ToString(value) + " _value");
        }
        reader.EndOption();
    } else if constexpr (Pointer<T>) {
        value.reset();
        if (reader.TryReadNull()) return;
        // A unique_ptr converts to a shared_ptr, so this one line serves both kinds.
        value = std::make_unique<typename T::element_type>();
        Read(reader, *value);
    } else if constexpr (Watched<T>) {
        // The content is read in full first, so a failure leaves the old value in place.
        value.Set(ReadNew<std::remove_cvref_t<decltype(value.Value())>>(reader));
    } else if constexpr (Map<T>) {
        value = T{};
        reader.BeginObject();
        while (const auto name = reader.NextName()) {
            // Names that parse to the same key, such as 7 and 07, read into the same element.
            Read(reader, value[Narrow<typename T::key_type>(reader, ParseMapKey(reader, *name))]);
        }
    } else if constexpr (Sequence<T>) {
        ReadElements(reader, value);
    } else {
        ReadMembers(reader, value);
    }
}

}  // namespace lf::serializer
