/*
 * Turns a set of files in memory into tables, texts and palettes, and answers whether a picture,
 * template, effect or folder exists in it. The constructor does the reading once; the queries then
 * work on the file map and the palette names. Trouble found while reading is gathered as problems
 * instead of stopping the work, so the rules can still run on what was readable.
 */
#include "playtest/validate/content.h"

#include <boost/mp11.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/tables/all_tables.h"

namespace lf::validate {
namespace {

constexpr std::string_view PalettesFile = "art/palettes.json";

// The slash after the folder matters: "tables2/a.json" starts with "tables" but does not lie in
// it.
bool IsIn(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && path.substr(folder.size()).starts_with('/');
}

}  // namespace

Content::Content(ContentFiles files) : _files(std::move(files)) {
    ReadTables();
    ReadTextFiles();
    ReadPalettes();
}

// A name may carry a palette after "@": "hero@red" needs both the palette "red" and art/hero.svg.
// Without "@", the whole name is the file's.
bool Content::HasPicture(std::string_view name) const {
    const std::size_t at = name.find('@');
    if (at != std::string_view::npos && !_palettes.contains(name.substr(at + 1))) return false;
    return _files.contains(fmt::format("art/{}.svg", name.substr(0, at)));
}

bool Content::HasTemplate(std::string_view address) const {
    return _files.contains(fmt::format("templates/{}.json", address));
}

bool Content::HasEffect(std::string_view name) const {
    // "fire/burst" looks in effects/fire.json for the text "burst" in quotes, directly followed by
    // a colon. Without a slash, npos + 1 wraps to 0, so "fire" is both the file and the key
    // sought.
    const size_t slash = name.find('/');
    const auto group = _files.find(fmt::format("effects/{}.json", name.substr(0, slash)));
    return group != _files.end() && group->second.contains(fmt::format("\"{}\":", name.substr(slash + 1)));
}

bool Content::HasFolder(std::string_view folder) const {
    // Paths are sorted, so the first one not below "folder/" lies in the folder if anything does.
    const auto first = _files.lower_bound(fmt::format("{}/", folder));
    return first != _files.end() && IsIn(first->first, folder);
}

void Content::ReadTables() {
    std::set<std::string> known;
    boost::mp11::mp_for_each<AllTables>([&]<class T>(const T&) {
        const std::string& path = *known.insert(TablePath(T::Name)).first;
        const auto file = _files.find(path);
        if (file == _files.end()) Report({path, "", "", "missing"});
        // A missing table is read as an empty array, so later lookups still find a table, only
        // without rows.
        _tables[T::Name] = ReadTable<T>(file == _files.end() ? "[]" : file->second, _problems);
    });
    // Must follow the loop above, which fills the set of known paths.
    for (const auto& [path, bytes] : _files) {
        if (IsIn(path, TablesFolder) && !known.contains(path)) Report({path, "", "", "not a table of the game"});
    }
}

void Content::ReadTextFiles() {
    for (const auto& [path, bytes] : _files) {
        if (!IsIn(path, TextsFolder)) continue;
        // The size before reading marks where this file's texts begin, which relies on Fields
        // keeping new entries at its end.
        const std::size_t known = _texts.Fields.size();
        ReadTexts(path, bytes, _texts, _problems);
        for (auto text = std::next(_texts.Fields.begin(), known); text != _texts.Fields.end(); ++text) {
            // emplace keeps the first file recorded for a key.
            _textFiles.emplace(text->first, path);
        }
    }
}

void Content::ReadPalettes() {
    const auto file = _files.find(PalettesFile);
    // With exceptions turned off, a parse failure yields a discarded value, which fails the object
    // test below just as an array would.
    const auto palettes = nlohmann::json::parse(file == _files.end() ? "" : file->second, nullptr, false);
    // No palettes are known after this return, so HasPicture then denies any name with "@".
    if (!palettes.is_object()) return Report({std::string(PalettesFile), "", "", "missing, or not a JSON object"});
    for (const auto& palette : palettes.items()) _palettes.insert(palette.key());
}

}  // namespace lf::validate
