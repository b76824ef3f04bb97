/*
 * Keeps the session tokens and remembered values of all servers as entries of one private settings
 * file. Nothing is cached between calls: a change reads the whole map, edits it and writes it
 * back.
 */
#include "online/library/cached_session.h"

#include "data/save/save_file.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "online/start_notices.h"

namespace lf::CachedSession {
namespace {

// The built-in backend, with its empty URL, gets the bare key "SessionToken"; a server's URL is
// appended to it.
std::string KeyOf(const std::string& serverUrl, std::string_view what = "SessionToken") {
    return std::string(what) + serverUrl;
}

// Delete goes by this list, so a new kind of value passed to Remember must be added here or it
// outlives the session.
constexpr std::string_view Remembered[] = {"Name", "Account"};

SaveFile File() { return SaveFileSettings::CreatePrivateSettings("session.es3"); }

SavedValues Tokens() { return File().Read().value_or(SavedValues()); }

}  // namespace

std::optional<std::string> Load(const std::string& serverUrl) { return Recall(serverUrl, "SessionToken"); }

std::optional<std::string> Recall(const std::string& serverUrl, std::string_view what) {
    const SavedValues tokens = Tokens();
    const auto token = tokens.find(KeyOf(serverUrl, what));
    if (token == tokens.end() || !token->second.Holds<std::string>()) return std::nullopt;
    return token->second.As<std::string>();
}

void Remember(const std::string& serverUrl, std::string_view what, const std::string& value) {
    SavedValues tokens = Tokens();
    // try_emplace leaves an existing entry alone, which lets the old value be compared and an
    // unchanged one skip the write.
    const auto [entry, isNew] = tokens.try_emplace(KeyOf(serverUrl, what), SavedValue::From(value));
    if (!isNew && entry->second == SavedValue::From(value)) return;
    entry->second = SavedValue::From(value);
    if (const auto written = File().Write(tokens); !written) Log::Warning(written.error());
}

// Unlike Remember, this throws when the write fails for any reason but full storage.
void Save(const std::string& serverUrl, const std::string& token) {
    SavedValues tokens = Tokens();
    tokens.insert_or_assign(KeyOf(serverUrl), SavedValue::From(token));
    if (const auto written = File().Write(tokens); !written) {
        // The session holds for this run, and the next start asks for a sign-in again: no reason to refuse it.
        if (!Files::WasStorageFull()) throw std::runtime_error(written.error());
        Log::Warning(written.error());
        TellStorageFull();
    }
}

void Delete(const std::string& serverUrl) {
    SavedValues tokens = Tokens();
    tokens.erase(KeyOf(serverUrl));
    for (const std::string_view what : Remembered) tokens.erase(KeyOf(serverUrl, what));
    // Losing the other servers' tokens costs a sign-in each; keeping this one is not an option.
    if (tokens.empty() || !File().Write(tokens)) File().Delete();
}

}  // namespace lf::CachedSession
