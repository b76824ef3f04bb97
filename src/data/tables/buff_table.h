#pragma once

#include "contracts/stat_types.h"
#include "data/tables/data_table.h"

namespace lf {

// A timed buff, switched on by an advertisement or by hot time.
struct BuffDataField {
    int Key = 0;
    int Name = 0;
    int Des = 0;
    int DailyLimit = 0;
    int AdsCoolTime = 0;  // minutes that one activation lasts
    int SkillType = 0;
    EStats Stat_Type{};
    int Stat_Value = 0;
};
BOOST_DESCRIBE_STRUCT(BuffDataField, (), (Key, Name, Des, DailyLimit, AdsCoolTime, SkillType, Stat_Type, Stat_Value))

struct BuffDataTable : DataTable<BuffDataField> {
    static constexpr std::string_view Name = "BuffDataTable";
};

}  // namespace lf
