#pragma once

#include <string>

#include "data/tables/data_table.h"
#include "foundation/char_tree.h"

namespace lf {

// A word that chat masks and nicknames may not contain.
struct BanwordDataField {
    int Key = 0;
    std::string BanWord;
};
BOOST_DESCRIBE_STRUCT(BanwordDataField, (), (Key, BanWord))

struct BanwordDataTable : DataTable<BanwordDataField> {
    static constexpr std::string_view Name = "BanwordDataTable";

    CharTree BanWordsTree;

    void BuildIndexes();
};

}  // namespace lf
