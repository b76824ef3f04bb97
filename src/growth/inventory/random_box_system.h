#pragma once

#include "contracts/item_counts.h"
#include "engine/scene/singleton.h"
#include "foundation/weighted_random_picker.h"

namespace lf {

// Draws the contents of random boxes by weight. The inventory takes the boxes themselves.
class RandomBoxSystem : public Singleton<RandomBoxSystem> {
public:
    // Grants the contents of `count` boxes in one request and returns them. A box without a list gives nothing.
    ItemCounts OpenRandomBox(int randomBoxKey, int count = 1);

private:
    void Awake() override { ReSeed(); }
    void ReSeed();

    WeightedRandomPicker<int> _rowPicker;
};

}  // namespace lf
