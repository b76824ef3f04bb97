#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/tables/data_table.h"

namespace lf {

// A named numeric setting.
struct ConfigDataField {
    int Key = 0;
    std::string ID;
    std::uint64_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigDataField, (), (Key, ID, Value))

struct ConfigDataTable : DataTable<ConfigDataField> {
    static constexpr std::string_view Name = "ConfigDataTable";

    // Settings by ID; of two rows with one ID the later holds.
    std::map<std::string, std::uint64_t, std::less<>> Values;

    // Throws std::out_of_range, naming the setting, when it is missing.
    std::uint64_t Get(std::string_view id) const;
    std::uint64_t GetOr(std::string_view id, std::uint64_t fallback) const;

    void BuildIndexes();
};

}  // namespace lf
