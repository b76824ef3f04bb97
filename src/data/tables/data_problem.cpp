/*
 * Joins a fault's place and message into one line, leaving out empty parts.
 */
#include "data/tables/data_problem.h"

namespace lf {

std::string DataProblem::ToString() const {
    std::string place = File;
    if (!Row.empty()) place += ", row " + Row;
    if (!Column.empty()) place += ", column " + Column;
    return place + ": " + Message;
}

}  // namespace lf
