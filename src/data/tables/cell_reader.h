/*
 * Converts JSON cells to typed values by overload on the target type, and throws Error at a
 * mismatch. Lists, pairs, maps and described structs call Read again for their parts, so nested
 * columns need no code of their own. ReadMembers fills a struct: it looks up each described
 * member, reads it and hands faults to the caller's report, which either returns to go on or
 * throws to stop.
 */
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ordered_map.h"

namespace lf {

// Turns the JSON of one table cell into its column's type, strictly: nothing is rounded, cut or guessed.
// It is a class only so that its overloads can call each other whatever their order.
class CellReader {
public:
    using Json = nlohmann::ordered_json;

    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // As a plain overload this wins over the integral template for bool, a type that std::in_range
    // does not accept.
    static void Read(const Json& cell, bool& value) {
        Expect(cell.is_boolean(), "true or false", cell);
        value = cell.get<bool>();
    }

    static void Read(const Json& cell, std::string& value) {
        Expect(cell.is_string(), "a text", cell);
        value = cell.get_ref<const std::string&>();
    }

    template <std::floating_point T>
    static void Read(const Json& cell, T& value) {
        Expect(cell.is_number(), "a number", cell);
        value = cell.get<T>();
    }

    template <std::integral T>
    static void Read(const Json& cell, T& value) {
        // A literal such as 5.0 is parsed as floating point and refused here, though its value is
        // whole.
        Expect(cell.is_number_integer(), "a whole number", cell);
        // The parser keeps non-negative integers as unsigned, and they must be checked that way:
        // values from 2^63 up would turn negative as int64. In a 32-bit int column 3000000000
        // fails, as does -1 in an unsigned one.
        const bool fits = cell.is_number_unsigned() ? std::in_range<T>(cell.get<std::uint64_t>())
                                                    : std::in_range<T>(cell.get<std::int64_t>());
        if (!fits) throw Error(fmt::format("{} does not fit the column's {} bits", cell.dump(), sizeof(T) * 8));
        value = cell.get<T>();
    }

    template <class T>
        requires std::is_enum_v<T>
    static void Read(const Json& cell, T& value) {
        Expect(cell.is_string(), "a name", cell);
        ReadKey(cell.get_ref<const std::string&>(), value);
    }

    template <class First, class Second>
    static void Read(const Json& cell, std::pair<First, Second>& value) {
        Expect(cell.is_array() && cell.size() == 2, "a pair", cell);
        Read(cell[0], value.first);
        Read(cell[1], value.second);
    }

    template <class T, std::size_t Size>
    static void Read(const Json& cell, std::array<T, Size>& value) {
        if (!cell.is_array() || cell.size() != Size) Fail(fmt::format("a list of {}", Size), cell);
        for (std::size_t i = 0; i < Size; ++i) Read(cell[i], value[i]);
    }

    template <class T>
    static void Read(const Json& cell, std::vector<T>& value) {
        Expect(cell.is_array(), "a list", cell);
        // Elements are appended, so the list must come in empty to end up with just the cell's
        // contents.
        for (const Json& element : cell) Read(element, value.emplace_back());
    }

    template <class Key, class T>
    static void Read(const Json& cell, OrderedMap<Key, T>& value) {
        Expect(cell.is_object(), "an object", cell);
        for (const auto& [name, element] : cell.get_ref<const Json::object_t&>()) {
            Key key{};
            ReadKey(name, key);
            // Keys that differ as text can meet as numbers: "7" and "07" both land on entry 7.
            Read(element, value[key]);
        }
    }

    template <class T>
        requires boost::describe::has_describe_members<T>::value
    static void Read(const Json& cell, T& value) {
        Expect(cell.is_object(), "an object", cell);
        // This report throws, so a nested struct stops at its first fault. An enclosing
        // ReadMembers catches the Error and reports it under its own member's name, which keeps
        // the path to the fault.
        ReadMembers(cell, value, [](std::string_view member, std::string_view message) {
            throw Error(fmt::format("{}: {}", member, message));
        });
    }

    // Fills a described struct from an object, and reports each missing, faulty or unknown member by name.
    template <class T>
    static void ReadMembers(const Json& object, T& value, const auto& report) {
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        // Counts the members present, faulty ones included, and doubles as the guessed position of
        // the next. A missing column does not raise it, so the guess stays right for those that
        // follow; an unknown entry leaves it one behind, and the search takes over.
        std::size_t found = 0;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            const Json* cell = Find(object, member.name, found);
            if (!cell) return report(member.name, "missing");
            ++found;
            try {
                Read(*cell, value.*member.pointer);
            } catch (const Error& error) {
                report(member.name, error.what());
            }
        });
        // Names in an object are unique, so equal counts mean that no unknown entry exists. With 5
        // entries and 4 members found, the loop below names the odd one.
        if (found == object.size()) return;
        for (const auto& entry : object.get_ref<const Json::object_t&>()) {
            bool isKnown = false;
            boost::mp11::mp_for_each<Members>([&](auto member) { isKnown |= entry.first == member.name; });
            if (!isKnown) report(entry.first, "unknown");
        }
    }

private:
    // Files nearly always list the columns in their declared order, so the likely place is tried before the search.
    static const Json* Find(const Json& object, const char* name, std::size_t likelyIndex) {
        const auto& members = object.get_ref<const Json::object_t&>();
        if (likelyIndex < members.size() && members.data()[likelyIndex].first == name) {
            return &members.data()[likelyIndex].second;
        }
        const auto member = object.find(name);
        return member == object.end() ? nullptr : &*member;
    }

    static void ReadKey(const std::string& name, int& key) {
        const char* end = name.data() + name.size();
        const auto [stop, error] = std::from_chars(name.data(), end, key);
        // The whole name must be consumed: "12a" stops at the letter and is refused, as are an
        // empty name and a number too large for int.
        if (error != std::errc{} || stop != end) throw Error(fmt::format("\"{}\" is not a key", name));
    }

    template <class T>
        requires std::is_enum_v<T>
    static void ReadKey(const std::string& name, T& key) {
        if (!boost::describe::enum_from_string(name.c_str(), key))
            throw Error(fmt::format("unknown name \"{}\"", name));
    }

    static void Expect(bool holds, const char* expected, const Json& cell) {
        if (!holds) Fail(expected, cell);
    }

    [[noreturn]] static void Fail(std::string_view expected, const Json& cell) {
        throw Error(fmt::format("expected {}, found {}", expected, cell.dump()));
    }
};

}  // namespace lf
