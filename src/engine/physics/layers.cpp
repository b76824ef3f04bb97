/*
 * Reads a JSON list of layer names into a bit mask; order and repeats make no difference, and an
 * unknown name throws.
 */
#include "engine/physics/layers.h"

#include <stdexcept>

#include <boost/describe/enum_from_string.hpp>
#include <nlohmann/json.hpp>

namespace lf {

void from_json(const nlohmann::json& json, LayerMask& mask) {
    mask = {};
    for (const std::string name : json) {
        ELayer layer{};
        if (!boost::describe::enum_from_string(name.c_str(), layer)) throw std::invalid_argument(name + " is no layer");
        mask.Bits |= LayerMask(layer).Bits;
    }
}

}  // namespace lf
