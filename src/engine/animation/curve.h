#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace lf {

// A value over time, given by keys and held flat before the first and after the last. In data it is a constant (1.5),
// evenly spaced values over 0..1 ([0, 1, 0]) or pairs of time and value ([[0, 0], [0.2, 1]]).
class Curve {
public:
    struct Key {
        float Time;
        float Value;
    };

    Curve(float constant = 0) : _keys{{0, constant}} {}
    explicit Curve(std::vector<Key> keys);

    float Linear(float time) const { return Sample(time, false); }
    // Eases into and out of every key.
    float Smooth(float time) const { return Sample(time, true); }

private:
    float Sample(float time, bool eased) const;

    std::vector<Key> _keys;
};

void from_json(const nlohmann::json& json, Curve& curve);

}  // namespace lf
