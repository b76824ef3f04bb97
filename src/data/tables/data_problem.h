#pragma once

#include <string>
#include <vector>

namespace lf {

// A fault in a content file, and where it is. Row and Column are empty for a fault of the whole file or row.
struct DataProblem {
    std::string File;
    std::string Row;  // the row's Key, or "#n" for the n-th row when it has none
    std::string Column;
    std::string Message;

    // "tables/ItemDataTable.json, row 101, column Icon: no such picture"
    std::string ToString() const;
};

using DataProblems = std::vector<DataProblem>;

}  // namespace lf
