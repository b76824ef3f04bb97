#pragma once

#include <optional>
#include <string>

// The token with which this device signs in again without asking, in an encrypted file of its own.
namespace lf::CachedSession {

// A damaged file reads as absent.
std::optional<std::string> Load();
void Save(const std::string& token);
void Delete();

}  // namespace lf::CachedSession
