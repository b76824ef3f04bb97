#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "data/tables/data_problem.h"
#include "data/tables/localization_table.h"
#include "data/tables/table_reader.h"
#include "playtest/validate/content_files.h"

namespace lf::validate {

// All content under test, parsed once, and the faults found in it so far. A table that is missing or unreadable is
// reported and then counts as empty.
class Content {
public:
    explicit Content(ContentFiles files);

    const ContentFiles& Files() const { return _files; }
    const LocalizationTable& Texts() const { return _texts; }
    // The file that holds a text.
    const std::string& FileOfText(int key) const { return _textFiles.at(key); }

    template <class T>
    const T& Table() const {
        return *static_cast<const T*>(_tables.at(T::Name).get());
    }

    // "group/name" or "group/name@palette".
    bool HasPicture(std::string_view name) const;
    bool HasTemplate(std::string_view address) const;
    bool HasEffect(std::string_view name) const;
    bool HasFolder(std::string_view folder) const;

    void Report(DataProblem problem) { _problems.push_back(std::move(problem)); }
    const DataProblems& Problems() const { return _problems; }

    // What RowCheck has met so far: items that some row hands out or takes, and addresses that it has reported.
    std::set<int> GrantedItems;
    std::set<int> SpentItems;
    std::set<std::string> MissingTemplates;

private:
    void ReadTables();
    void ReadTextFiles();
    void ReadPalettes();

    ContentFiles _files;
    std::map<std::string_view, std::shared_ptr<const void>> _tables;
    LocalizationTable _texts;
    std::map<int, std::string> _textFiles;
    std::set<std::string, std::less<>> _palettes;
    DataProblems _problems;
};

}  // namespace lf::validate
