#pragma once

#include <string>

#include <boost/describe.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace lf {

// What a scene, template or layout says about one component: a JSON object. Read it with props.value("speed", 1.0f).
// Vectors are arrays of numbers.
using Props = nlohmann::json;

// A described enumeration, written by name.
template <class Enum>
Enum EnumProp(const Props& props, const char* key, Enum fallback) {
    if (!props.contains(key)) return fallback;
    const auto name = props.at(key).get<std::string>();
    if (!boost::describe::enum_from_string(name.c_str(), fallback)) {
        throw std::invalid_argument(std::string(key) + " cannot be " + name);
    }
    return fallback;
}

}  // namespace lf

template <glm::length_t Length>
struct nlohmann::adl_serializer<glm::vec<Length, float>> {
    template <class Json>
    static void from_json(const Json& json, glm::vec<Length, float>& vector) {
        for (glm::length_t i = 0; i < Length; ++i) vector[i] = json.at(i).template get<float>();
    }
    template <class Json>
    static void to_json(Json& json, const glm::vec<Length, float>& vector) {
        for (glm::length_t i = 0; i < Length; ++i) json.push_back(vector[i]);
    }
};
