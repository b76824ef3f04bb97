#include "online/library/cached_session.h"

#include "data/save/save_file.h"

namespace lf::CachedSession {
namespace {

std::string KeyOf(const std::string& serverUrl) { return "SessionToken" + serverUrl; }

SaveFile File() { return SaveFileSettings::CreatePrivateSettings("session.es3"); }

SavedValues Tokens() { return File().Read().value_or(SavedValues()); }

}  // namespace

std::optional<std::string> Load(const std::string& serverUrl) {
    const SavedValues tokens = Tokens();
    const auto token = tokens.find(KeyOf(serverUrl));
    if (token == tokens.end() || !token->second.Holds<std::string>()) return std::nullopt;
    return token->second.As<std::string>();
}

void Save(const std::string& serverUrl, const std::string& token) {
    SavedValues tokens = Tokens();
    tokens.insert_or_assign(KeyOf(serverUrl), SavedValue::From(token));
    if (const auto written = File().Write(tokens); !written) throw std::runtime_error(written.error());
}

void Delete(const std::string& serverUrl) {
    SavedValues tokens = Tokens();
    tokens.erase(KeyOf(serverUrl));
    // Losing the other servers' tokens costs a sign-in each; keeping this one is not an option.
    if (tokens.empty() || !File().Write(tokens)) File().Delete();
}

}  // namespace lf::CachedSession
