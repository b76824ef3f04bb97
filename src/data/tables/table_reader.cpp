/*
 * Turns JSON text into filled tables, collecting faults in the caller's problem list instead of
 * stopping at the first. Data tables and text files share one row loop, which finds each row's key
 * before anything else is read. A table with faults is still handed back, so the caller has to
 * look at the problems.
 */
#include "data/tables/table_reader.h"

#include <algorithm>
#include <functional>

#include "data/tables/all_tables.h"
#include "data/tables/cell_reader.h"

namespace lf {
namespace {

using Json = CellReader::Json;
using ReportColumn = std::function<void(std::string_view column, std::string_view message)>;
constexpr const char* KeyColumn = "Key";

std::optional<int> KeyOf(const Json& row) {
    if (!row.is_object() || !row.contains(KeyColumn)) return {};
    try {
        int key = 0;
        CellReader::Read(row[KeyColumn], key);
        return key;
    } catch (const CellReader::Error&) {
        return {};
    }
}

// Parses a file and hands on each row that has a key, with the means to report its faults.
void ForEachRow(const std::string& file, std::string_view text, DataProblems& problems,
                const std::function<void(int key, const Json& row, const ReportColumn& report)>& visit) {
    Json rows;
    try {
        rows = Json::parse(text);
    } catch (const Json::exception& error) {
        // A fault of the whole file has no row or column to name, and no row is visited.
        return problems.push_back({file, "", "", error.what()});
    }
    if (!rows.is_array()) return problems.push_back({file, "", "", "expected a list of rows"});

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<int> key = KeyOf(rows[i]);
        if (!key) {
            // Without a key the row is named by its position from 1, so the third row shows as #3.
            problems.push_back({file, fmt::format("#{}", i + 1), KeyColumn, "missing, or not a 32-bit whole number"});
            continue;
        }
        // The reporter refers to locals of this loop, so visit must not keep it after returning.
        visit(*key, rows[i], [&](std::string_view column, std::string_view message) {
            problems.push_back({file, std::to_string(*key), std::string(column), std::string(message)});
        });
    }
}

template <class T>
std::shared_ptr<const T> ReadRows(std::string_view json, DataProblems& problems) {
    auto table = std::make_shared<T>();
    ForEachRow(TablePath(T::Name), json, problems, [&](int key, const Json& row, const ReportColumn& report) {
        // Checked before Fields[key] creates the row; the first row with a key wins.
        if (table->Fields.contains(key)) return report(KeyColumn, "duplicate key");
        CellReader::ReadMembers(row, table->Fields[key], report);
    });
    // Waits for the last row, because the indexes take in just what Fields holds now.
    table->BuildIndexes();
    return table;
}

}  // namespace

std::string TablePath(std::string_view tableName) { return fmt::format("{}/{}.json", TablesFolder, tableName); }

std::shared_ptr<const void> ReadTableNamed(std::string_view tableName, std::string_view json, DataProblems& problems) {
    std::shared_ptr<const void> table;
    // mp_for_each creates a value of each type it visits; the type_identity wrapper makes that an
    // empty tag instead of a whole table.
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::type_identity, AllTables>>(
        [&]<class T>(std::type_identity<T>) {
            if (T::Name == tableName) table = ReadRows<T>(json, problems);
        });
    // ReadRows returns a table even for a broken file, so null means that no name matched.
    if (!table) throw std::logic_error(fmt::format("{} is not listed in AllTables", tableName));
    return table;
}

void ReadTexts(const std::string& file, std::string_view json, LocalizationTable& table, DataProblems& problems) {
    ForEachRow(file, json, problems, [&](int key, const Json& row, const ReportColumn& report) {
        if (table.Fields.contains(key)) return report(KeyColumn, "duplicate key, in this or another text file");
        LocalizationField& field = table.Fields[key];
        field.Key = key;
        // KeyOf lets only objects through, so get_ref finds the type it asks for.
        for (const auto& [name, cell] : row.get_ref<const Json::object_t&>()) {
            if (name == KeyColumn) continue;
            const auto* column = std::ranges::find(LanguageColumns, name, &LanguageColumn::Name);
            if (column == LanguageColumns.end()) {
                report(name, "unknown");
            } else if (!cell.is_string()) {
                report(name, "expected a text, found " + cell.dump());
            } else {
                field.Strings.emplace(column->Language, cell.get_ref<const std::string&>());
            }
        }
        if (field.Strings.size() == LanguageColumns.size()) return;
        for (const LanguageColumn& column : LanguageColumns) {
            // A cell of the wrong type is present, so it is not reported twice. With texts for ko
            // and en and a number for ja, ja was reported above, and zh-Hans, zh-Hant and es are
            // reported here.
            if (!row.contains(column.Name)) report(column.Name, "missing");
        }
    });
}

}  // namespace lf
