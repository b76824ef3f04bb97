#pragma once

#include <optional>
#include <string>

#include "data/tables/localization_table.h"
#include "engine/core/signal.h"

namespace lf {

// Owns the current language and looks texts up in it. A language is one of the numbers in `languages`. The first use
// in a run chooses it: the stored one, else the device's if the game speaks it, else English.
namespace LocalizationManager {

int Language();
// Stores the language and tells the listeners, even when it is the current one.
void SetLanguage(int language);
const Signal<>& LocalizationChanged();

bool HasSave();
int GetSave();
void SetAutoLanguage();

// Null when the game has no texts. Read once a run, not through DatabaseManager::GetTable.
const LocalizationTable* Table();
bool HasKey(int key);
bool CanLocalize(int key, int language);
// A missing key or language throws std::out_of_range.
const std::string& Localize(int key);
const std::string& Localize(int key, int language);
std::optional<std::string> TryLocalize(int key);
std::optional<std::string> TryLocalize(int key, int language);

}  // namespace LocalizationManager

inline const std::string& ToLocalizeString(int key) { return LocalizationManager::Localize(key); }

}  // namespace lf
