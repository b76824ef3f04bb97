/*
 * Finds, parses and caches tables by name. A request looks first in the manager's own map, then in
 * a process-wide one keyed by name and file hashes, and parses only when both miss. Load turns the
 * collected problems into one TableError, so a faulty table enters neither map.
 */
#include "data/tables/database_manager.h"

#include <fmt/format.h>

#include "data/tables/localization_table.h"
#include "data/tables/table_reader.h"
#include "engine/core/per_run.h"
#include "engine/platform/assets.h"

namespace lf {
namespace {

std::vector<std::string> FilesOf(std::string_view name) {
    if (name == LocalizationTable::Name) return Assets::List(TextsFolder);
    std::string path = TablePath(name);
    if (!Assets::Exists(path)) return {};
    return {std::move(path)};
}

std::shared_ptr<const void> ReadFiles(std::string_view name, DataProblems& problems) {
    const std::vector<std::string> files = FilesOf(name);
    // Null without a problem means that there is no file, which callers can tell from a faulty
    // one.
    if (files.empty()) return nullptr;
    if (name != LocalizationTable::Name) return ReadTableNamed(name, Assets::Read(files.front()), problems);

    auto texts = std::make_shared<LocalizationTable>();
    // All text files share one table and one problem list, so a single error can cover several
    // files.
    for (const std::string& file : files) ReadTexts(file, Assets::Read(file), *texts, problems);
    return texts;
}

std::vector<std::size_t> FingerprintOf(std::string_view name) {
    std::vector<std::size_t> hashes;
    for (const std::string& file : FilesOf(name)) hashes.push_back(std::hash<std::string_view>{}(Assets::Read(file)));
    return hashes;
}

}  // namespace

DatabaseManager& DatabaseManager::Instance() { return PerRun<DatabaseManager>(); }

const void* DatabaseManager::Find(std::string_view name) {
    if (const auto known = _tables.find(name); known != _tables.end()) return known->second.get();

    // Tables never change, so what one run has parsed serves every later run of the process that has the same files.
    static std::map<std::pair<std::string_view, std::vector<std::size_t>>, std::shared_ptr<const void>> parsed;
    // Hashing reads the files in full, even when the parsed table is then reused. The check of
    // _tables above keeps this to the first request.
    const auto key = std::pair(name, FingerprintOf(name));
    std::shared_ptr<const void> table;
    if (const auto found = parsed.find(key); found != parsed.end()) {
        table = found->second;
    } else if ((table = Load(name))) {
        // Only real tables are shared between runs; a missing file is looked for again by the next
        // run.
        parsed.emplace(key, table);
    }
    // A table without a file is remembered as such: later requests answer at once, and none looks for the file again.
    return _tables.emplace(name, std::move(table)).first->second.get();
}

std::shared_ptr<const void> DatabaseManager::Load(std::string_view name) {
    DataProblems problems;
    auto table = ReadFiles(name, problems);
    if (problems.empty()) return table;

    std::string message = problems.front().ToString();
    // Three problems give the first in full, then " (and 2 more faults)".
    if (problems.size() > 1) message += fmt::format(" (and {} more faults)", problems.size() - 1);
    throw TableError(message);
}

void ThrowMissingTable(std::string_view name) { throw TableError(TablePath(name) + " is missing"); }

void ThrowMissingRow(std::string_view tableName, int key) {
    throw std::out_of_range(fmt::format("{} has no row {}", tableName, key));
}

}  // namespace lf
