#pragma once

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/scene/props.h"

namespace lf {

// Reads a described struct, or a list of them, whose keys are the members' names with a small first letter. What is
// left out keeps its default; a key that names no member is an error.
template <class T>
T ReadProps(const Props& props) {
    using namespace boost::describe;
    if constexpr (has_describe_members<T>::value) {
        T value{};
        for (const auto& item : props.items()) {
            std::string name = item.key();
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            bool isKnown = false;
            boost::mp11::mp_for_each<describe_members<T, mod_public>>([&](auto field) {
                if (name != field.name) return;
                auto& member = value.*field.pointer;
                member = ReadProps<std::remove_reference_t<decltype(member)>>(item.value());
                isKnown = true;
            });
            if (!isKnown) throw std::invalid_argument("unknown key \"" + item.key() + "\"");
        }
        return value;
    } else if constexpr (requires { requires std::same_as<T, std::vector<typename T::value_type>>; }) {
        T list;
        for (const Props& entry : props) list.push_back(ReadProps<typename T::value_type>(entry));
        return list;
    } else if constexpr (has_describe_enumerators<T>::value) {
        T value{};
        const auto name = props.get<std::string>();
        if (!enum_from_string(name.c_str(), value)) throw std::invalid_argument("unknown name \"" + name + "\"");
        return value;
    } else {
        return props.get<T>();
    }
}

}  // namespace lf
