#pragma once

#include <optional>
#include <string>

// The tokens with which this device signs in again without asking, in an encrypted file of their own. Each is kept
// under the URL of the server that issued it (empty for the built-in backend), so that no other server is shown it.
namespace lf::CachedSession {

// A damaged file reads as absent.
std::optional<std::string> Load(const std::string& serverUrl);
void Save(const std::string& serverUrl, const std::string& token);
void Delete(const std::string& serverUrl);

}  // namespace lf::CachedSession
