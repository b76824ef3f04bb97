#pragma once

#include "contracts/lock_types.h"
#include "data/tables/data_table.h"

namespace lf {

// A piece of content that stays closed until the player gets far enough.
struct ContentLockDataField {
    int Key = 0;
    int ContentName = 0;
    ELockType LockType{};
    int LockValue = 0;
    int LockName = 0;
};
BOOST_DESCRIBE_STRUCT(ContentLockDataField, (), (Key, ContentName, LockType, LockValue, LockName))

struct ContentLockDataTable : DataTable<ContentLockDataField> {
    static constexpr std::string_view Name = "ContentLockDataTable";
};

}  // namespace lf
