/*
 * Interpolates between sorted keys and reads the three JSON forms of a curve. Both list forms go
 * through the constructor, whose checks for order and for at least one key let Sample search
 * without testing for an empty list.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace lf {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    if (_keys.empty()) throw std::invalid_argument("a curve needs at least one key");
    if (!std::ranges::is_sorted(_keys, {}, &Key::Time)) throw std::invalid_argument("a curve's keys are out of order");
}

float Curve::Sample(float time, bool eased) const {
    // Finds the first key later than the time, so the span divided by below is never zero, even
    // where two keys share a time and make a jump.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const Key& previous = *(next - 1);
    if (next == _keys.end()) return previous.Value;

    float share = (time - previous.Time) / (next->Time - previous.Time);
    // Flattens the slope at both keys: a share of 0.25 becomes 0.15625, while 0.5 stays.
    if (eased) share = share * share * (3 - 2 * share);
    return previous.Value + (next->Value - previous.Value) * share;
}

void from_json(const nlohmann::json& json, Curve& curve) {
    if (json.is_number()) {
        curve = Curve(json.get<float>());
        return;
    }
    std::vector<Curve::Key> keys;
    // Three values lie 0.5 apart. Counting at least two keeps a single value from dividing by
    // zero.
    const float spacing = 1.0f / static_cast<float>(std::max<size_t>(json.size(), 2) - 1);
    for (const auto& key : json) {
        keys.push_back(key.is_array() ? Curve::Key{key.at(0), key.at(1)}
                                      : Curve::Key{spacing * static_cast<float>(keys.size()), key});
    }
    curve = Curve(std::move(keys));
}

}  // namespace lf
