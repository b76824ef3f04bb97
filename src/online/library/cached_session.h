#pragma once

#include <optional>
#include <string>
#include <string_view>

// The tokens with which this device signs in again without asking, in an encrypted file of their own. Each is kept
// under the URL of the server that issued it (empty for the built-in backend), so that no other server is shown it.
namespace lf::CachedSession {

// A damaged file reads as absent.
std::optional<std::string> Load(const std::string& serverUrl);
void Save(const std::string& serverUrl, const std::string& token);
// Also forgets what Remember kept for that server.
void Delete(const std::string& serverUrl);

// What the device knows of its player besides the token ("Name", "Account"), kept with it, so that the player can be
// seated again on a new database of the built-in backend. Remembering fails quietly: it costs nothing until then.
std::optional<std::string> Recall(const std::string& serverUrl, std::string_view what);
void Remember(const std::string& serverUrl, std::string_view what, const std::string& value);

}  // namespace lf::CachedSession
