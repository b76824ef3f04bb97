#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace lf {

// A type's name without our namespace, such as "InventorySystem".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// The innermost name alone, such as "LevelUpStatConfig" for a record nested in its system; the plain value types by
// their width, such as "Int32" and "Boolean". For diagnostic texts.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<Plain, std::int8_t>)
        return "SByte";
    else if constexpr (std::is_same_v<Plain, std::uint8_t>)
        return "Byte";
    else if constexpr (std::is_same_v<Plain, std::int16_t>)
        return "Int16";
    else if constexpr (std::is_same_v<Plain, std::uint16_t>)
        return "UInt16";
    else if constexpr (std::is_same_v<Plain, std::int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<Plain, std::uint32_t>)
        return "UInt32";
    else if constexpr (std::is_same_v<Plain, std::int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<Plain, std::uint64_t>)
        return "UInt64";
    else if constexpr (std::is_same_v<Plain, float>)
        return "Single";
    else if constexpr (std::is_same_v<Plain, double>)
        return "Double";
    else if constexpr (std::is_same_v<Plain, std::string>)
        return "String";
    else if constexpr (std::is_pointer_v<Plain>)
        return ShortTypeName<std::remove_pointer_t<Plain>>();
    else
        return ShortTypeName(typeid(Plain));
}

}  // namespace lf
