#pragma once

#include <cstddef>
#include <cstdint>

#include <boost/describe/enum.hpp>
#include <nlohmann/json_fwd.hpp>

namespace lf {

// What kind of thing a collider belongs to.
BOOST_DEFINE_ENUM_CLASS(ELayer, Default, Ground, Obstacles, Player, Enemies, Pets)
inline constexpr size_t LayerCount = static_cast<size_t>(ELayer::Pets) + 1;

// A set of layers. In data it is a list of their names.
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(ELayer layer) : Bits(1u << static_cast<int>(layer)) {}

    constexpr bool Contains(ELayer layer) const { return Bits & LayerMask(layer).Bits; }

    uint32_t Bits = 0;
};

void from_json(const nlohmann::json& json, LayerMask& mask);

}  // namespace lf
