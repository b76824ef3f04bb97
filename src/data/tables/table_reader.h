#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/tables/data_problem.h"

namespace lf {

struct LocalizationTable;

inline constexpr std::string_view TablesFolder = "tables";
inline constexpr std::string_view TextsFolder = "texts";

// The asset that holds a table: "tables/<name>.json".
std::string TablePath(std::string_view tableName);

// The untyped form of ReadTable, which keeps the reader's templates in one source file.
std::shared_ptr<const void> ReadTableNamed(std::string_view tableName, std::string_view json, DataProblems& problems);

// Reads a JSON array of rows and builds the table's indexes. A row has exactly the described columns: enumerations by
// name, maps as objects, pairs and lists as arrays. Faults are added to `problems`; a faulty cell keeps its default,
// and a row without a key of its own is left out.
template <class T>
std::shared_ptr<const T> ReadTable(std::string_view json, DataProblems& problems) {
    return std::static_pointer_cast<const T>(ReadTableNamed(T::Name, json, problems));
}

// Adds the rows of one text file to the table, in the same manner.
void ReadTexts(const std::string& file, std::string_view json, LocalizationTable& table, DataProblems& problems);

}  // namespace lf
