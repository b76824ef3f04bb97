#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "data/tables/data_table.h"

namespace lf {

// The numbers under which languages are stored.
namespace languages {
inline constexpr int Chinese = 6;
inline constexpr int English = 10;
inline constexpr int Japanese = 22;
inline constexpr int Korean = 23;
inline constexpr int Spanish = 34;
inline constexpr int ChineseTraditional = 41;
}  // namespace languages

// A language, and its column in the text files.
struct LanguageColumn {
    int Language = 0;
    std::string_view Name;
};

inline constexpr std::array<LanguageColumn, 6> LanguageColumns{{
    {languages::Korean, "ko"},
    {languages::English, "en"},
    {languages::Japanese, "ja"},
    {languages::Chinese, "zh-Hans"},
    {languages::ChineseTraditional, "zh-Hant"},
    {languages::Spanish, "es"},
}};

// One text in all its languages. Asking for a language that it lacks throws std::out_of_range.
struct LocalizationField {
    int Key = 0;
    std::map<int, std::string> Strings;

    const std::string& Ko() const { return Strings.at(languages::Korean); }
    const std::string& En() const { return Strings.at(languages::English); }
    const std::string& Jp() const { return Strings.at(languages::Japanese); }
    const std::string& Cn() const { return Strings.at(languages::Chinese); }
    const std::string& Ct() const { return Strings.at(languages::ChineseTraditional); }
    const std::string& Sp() const { return Strings.at(languages::Spanish); }
};

// Every text of the game, gathered from all files in assets/texts/.
struct LocalizationTable : DataTable<LocalizationField> {
    static constexpr std::string_view Name = "LocalizationTable";
};

}  // namespace lf
