#pragma once

#include "contracts/system_message.h"
#include "data/tables/data_table.h"

namespace lf {

// A short message shown over the game.
struct SystemMessageDataField {
    int Key = 0;
    ESystemMessageType Type{};
    int String = 0;  // text key
};
BOOST_DESCRIBE_STRUCT(SystemMessageDataField, (), (Key, Type, String))

struct SystemMessageDataTable : DataTable<SystemMessageDataField> {
    static constexpr std::string_view Name = "SystemMessageDataTable";
};

}  // namespace lf
