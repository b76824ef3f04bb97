#pragma once

#include <vector>

#include "contracts/stat_types.h"
#include "ui/growth/slots/option_slot.h"

namespace lf {

class BaseItem;
class BigWrapper;

// The stat lines of one item. The layout has a line for each stat that an item can carry, named after the stat.
class StatsCard : public Widget {
public:
    // The value of a stat's line; its parent is the line.
    LocalizationTextHelper& LabelOf(EStats stat) const;
    // Fills the lines, and hides those of the stats that the item lacks.
    void ShowStatsOf(const BaseItem& item) const;
    // The same for the item at `level`.
    void ShowStatsOf(const BaseItem& item, const BigWrapper& level) const;

private:
    void ShowLine(EStats stat, const BigWrapper& value) const;
};

// The stat lines of one item, and the lines of its random options.
class StatsList : public StatsCard {
public:
    const std::vector<OptionSlot*>& GetOptionSlots() const { return _optionSlots; }

private:
    std::vector<OptionSlot*> _optionSlots = FindAll<OptionSlot>();
};

}  // namespace lf
