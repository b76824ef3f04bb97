#pragma once

#include <string>
#include <string_view>

// Small settings of this device, kept in "preferences.json" in the data folder. A change is written at the end of its
// frame at the latest. A key that is missing, or holds another type, gives the fallback.
namespace lf::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the changes now. A failure leaves the old file and is logged once; the changes wait for the next try.
void Save();

}  // namespace lf::Preferences
