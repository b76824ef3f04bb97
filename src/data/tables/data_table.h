#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/ordered_map.h"

namespace lf {

// A read-only table of design data: rows by their Key, in the order of the file. A table type adds its Name, which
// is also the name of its file, and may add index maps that BuildIndexes derives from the rows.
//
// In all rows, text columns hold text keys and Icon columns picture names. Exponent columns and stats other than
// plain amounts are in basis points.
template <class Record>
struct DataTable {
    using Field = Record;

    OrderedMap<int, Record> Fields;

    void BuildIndexes() {}
};

// Counts by item key, in the order in which they are shown.
using RewardMap = OrderedMap<int, int>;

}  // namespace lf
