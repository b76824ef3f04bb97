#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "data/save/serializer.h"

namespace lf {

// One value of the save, in its stored form and with the name of its type. Being text, it shares nothing with the
// object it was made from, and a save only has to join such texts.
struct SavedValue {
    std::string Type;
    std::string Text;

    template <class T>
    static SavedValue From(const T& value);
    template <class T>
    bool Holds() const;
    // A new object each time.
    template <class T>
    T As() const;

    // {"__type":"int","value":5}: the form of a value in a file and in the cloud.
    void WriteTo(SaveWriter& writer) const;
    std::string ToString() const;
    // Throw FormatError unless the text reads as the type it names. A type that this program never asks for is only
    // checked for its syntax, and passes through saves unchanged.
    static SavedValue ReadFrom(SaveReader& reader);
    static SavedValue Parse(std::string_view text);

    bool operator==(const SavedValue&) const = default;
};

using SavedValues = std::map<std::string, SavedValue, std::less<>>;

namespace serializer {

std::string UnqualifiedName(const std::type_info& type);

// Names say what is stored, not which container held it. A record or an enumeration goes by its own unqualified
// name, so renaming one hides what players have saved with it.
template <class T>
std::string MakeTypeName() {
    if constexpr (std::same_as<T, bool>) {
        return "bool";
    } else if constexpr (std::same_as<T, int>) {
        return "int";
    } else if constexpr (std::integral<T>) {
        return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
    } else if constexpr (std::same_as<T, std::string>) {
        return "string";
    } else if constexpr (Optional<T>) {
        return "Option<" + MakeTypeName<typename T::value_type>() + ">";
    } else if constexpr (Pointer<T>) {
        return MakeTypeName<typename T::element_type>();
    } else if constexpr (Map<T>) {
        return "Map<" + MakeTypeName<typename T::key_type>() + "," + MakeTypeName<typename T::mapped_type>() + ">";
    } else if constexpr (Sequence<T>) {
        return (Set<T> ? "Set<" : "List<") + MakeTypeName<typename T::value_type>() + ">";
    } else {
        return UnqualifiedName(typeid(T));
    }
}

template <class T>
const std::string& TypeName() {
    static const std::string name = MakeTypeName<T>();
    return name;
}

// Every type that the program reads from the save is entered before main, so a load can check each value at once
// and no later read fails.
using TypeCheck = void (*)(SaveReader&);
bool RegisterType(const std::string& name, TypeCheck check);
template <class T>
inline const bool IsRegistered = RegisterType(TypeName<T>(), [](SaveReader& reader) { ReadNew<T>(reader); });

}  // namespace serializer

template <class T>
SavedValue SavedValue::From(const T& value) {
    SaveWriter writer;
    serializer::Write(writer, value);
    return {serializer::TypeName<T>(), writer.Take()};
}

template <class T>
bool SavedValue::Holds() const {
    return Type == serializer::TypeName<T>();
}

template <class T>
T SavedValue::As() const {
    static_cast<void>(serializer::IsRegistered<T>);
    SaveReader reader(Text);
    return serializer::ReadNew<T>(reader);
}

}  // namespace lf
