#pragma once

#include <bitset>
#include <vector>

#include "foundation/result.h"
#include "foundation/weighted_random_picker.h"

namespace lf {

class BaseItem;
struct StatOptionDataField;

// Re-rolls the random options of an item for smelting stones. It draws by weight from the whole option table.
class OptionRoller {
public:
    static constexpr int SlotCount = 5;
    // The slots whose options the player keeps.
    using Held = std::bitset<SlotCount>;

    enum class ERefusal { NothingToRoll, TooFewOptions, NotEnoughStones };
    struct Drawn {
        int Slot = 0;
        const StatOptionDataField* Row = nullptr;
    };

    OptionRoller();

    // A slot opens when the item has passed the level gate of the same number.
    static bool IsOpen(const BaseItem& item, int slot);
    // Null for a slot that is closed or blank.
    static const StatOptionDataField* OptionIn(const BaseItem& item, int slot);
    static int GetCost(const BaseItem& item, Held held);

    // From the clock.
    void ReSeed();
    // Pays and draws a different option for each slot that is open and not held. A refusal changes nothing.
    IResult<std::vector<Drawn>, ERefusal> Roll(BaseItem& item, Held held);

private:
    std::vector<int> DrawDistinctKeys();

    WeightedRandomPicker<int> _randomPicker;
};

}  // namespace lf
