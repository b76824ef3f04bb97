#pragma once

#include <cstdint>

#include "contracts/item_counts.h"
#include "engine/scene/singleton.h"
#include "foundation/weighted_random_picker.h"

namespace lf {

// Draws the contents of random boxes by weight. The inventory takes the boxes themselves.
class RandomBoxSystem : public Singleton<RandomBoxSystem> {
public:
    // One reward of a list: two rows that give the same item in the same count are the same reward.
    struct RandomBoxReward {
        int itemKey = 0;
        std::uint64_t itemCount = 0;

        bool operator==(const RandomBoxReward&) const = default;
    };

    // Grants the contents of `count` boxes in one request and returns them. A box without a list gives nothing, and a
    // count of 0 or less grants an empty request. A list that holds one reward twice is broken data, and throws.
    ItemCounts OpenRandomBox(int randomBoxKey, int count = 1);

    // The last seed given to the picker, from the clock's low 16 bits.
    int Seed() const { return seed; }

private:
    void Awake() override { ReSeed(); }
    void ReSeed();

    WeightedRandomPicker<RandomBoxReward> _randomBoxPicker;
    int seed = 0;
};

}  // namespace lf
