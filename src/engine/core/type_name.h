#pragma once

#include <string>
#include <typeinfo>

namespace lf {

// A type's name without our namespace, such as "InventorySystem".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace lf
