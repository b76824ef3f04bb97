/*
 * Keeps the language, the text table and the change signal in one per-run State and answers
 * lookups from it. Language() settles the choice lazily through SetAutoLanguage, which ends in
 * SetLanguage, so the first read of a run can also write the preference and notify listeners.
 * Lookups without a language argument go through Language() first.
 */
#include "app/localization/localization_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "data/tables/database_manager.h"
#include "engine/core/per_run.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace lf::LocalizationManager {
namespace {

constexpr std::string_view SaveKey = "language";
constexpr int NotChosen = 43;

struct State {
    int Language = NotChosen;
    // Kept once it has been found; until then each use looks for it again.
    std::shared_ptr<const LocalizationTable> Table;
    // A label that a notification disables still hears that notification: it goes over the list as it began.
    Signal<> Changed{ERemovedDuringEmit::CalledOnce};
};

int DeviceLanguage() {
    const std::string& locale = Device::Get().Locale;
    const auto has = [&locale](std::string_view part) { return locale.contains(part); };
    // A simplified-Chinese system reports no language of its own among ours: it is given the Chinese column, where the
    // simplified texts are, rather than English.
    if (locale.starts_with("zh")) {
        // The script mark outranks the region: "zh-Hans-HK" is simplified, "zh_TW" without a mark
        // is traditional, and "zh_CN" falls to the Chinese column.
        const bool isTraditional = has("Hant") || (!has("Hans") && (has("TW") || has("HK") || has("MO")));
        return isTraditional ? languages::ChineseTraditional : languages::Chinese;
    }
    // "en_US.UTF-8" gives "en"; a locale without a separator is taken whole.
    const std::string code = locale.substr(0, locale.find_first_of("_-."));
    const auto column = std::ranges::find(LanguageColumns, code, &LanguageColumn::Name);
    return column == LanguageColumns.end() ? NotChosen : column->Language;
}

// The first row speaks for the whole table: a language counts as offered when that row has a text
// in it. A missing or empty table offers nothing.
bool IsOffered(int language) {
    const LocalizationTable* table = Table();
    return table && !table->Fields.empty() && table->Fields.begin()->second.Strings.contains(language);
}

}  // namespace

int Language() {
    if (PerRun<State>().Language == NotChosen) SetAutoLanguage();
    return PerRun<State>().Language;
}

void SetLanguage(int language) {
    State& state = PerRun<State>();
    // Set before Emit, because listeners read Language(), which would start choosing again while
    // the value is still NotChosen.
    state.Language = language;
    Preferences::SetInt(SaveKey, language);
    Preferences::Save();
    state.Changed.Emit();
}

const Signal<>& LocalizationChanged() { return PerRun<State>().Changed; }

bool HasSave() { return Preferences::HasKey(SaveKey); }

int GetSave() { return Preferences::GetInt(SaveKey); }

// SetLanguage stores whatever is chosen here, so later runs find the saved value and no longer ask
// the device. A saved NotChosen counts as no choice.
void SetAutoLanguage() {
    if (HasSave() && GetSave() != NotChosen) {
        SetLanguage(GetSave());
        return;
    }
    const int device = DeviceLanguage();
    SetLanguage(IsOffered(device) ? device : languages::English);
}

const LocalizationTable* Table() {
    auto& table = PerRun<State>().Table;
    if (!table) table = DatabaseManager::GetTableNoneCached<LocalizationTable>();
    return table.get();
}

bool HasKey(int key) { return Table() && Table()->Fields.contains(key); }

// HasKey comes first, so at() is reached only with a table and an existing row.
bool CanLocalize(int key, int language) { return HasKey(key) && Table()->Fields.at(key).Strings.contains(language); }

const std::string& Localize(int key) { return Localize(key, Language()); }

// The reference points into the table that State holds, so it must not outlive that table;
// TryLocalize hands out a copy instead.
const std::string& Localize(int key, int language) {
    const LocalizationTable* table = Table();
    if (!table) ThrowMissingTable(LocalizationTable::Name);
    const LocalizationField* row = table->Fields.Find(key);
    if (!row) ThrowMissingRow(LocalizationTable::Name, key);
    const auto& strings = row->Strings;
    const auto text = strings.find(language);
    if (text == strings.end()) throw std::out_of_range(fmt::format("Text {} lacks language {}", key, language));
    return text->second;
}

std::optional<std::string> TryLocalize(int key) { return TryLocalize(key, Language()); }

std::optional<std::string> TryLocalize(int key, int language) {
    if (!CanLocalize(key, language)) return std::nullopt;
    return Localize(key, language);
}

}  // namespace lf::LocalizationManager
