#include "online/library/cached_session.h"

#include "data/save/save_file.h"

namespace lf::CachedSession {
namespace {

constexpr char TokenKey[] = "SessionToken";

SaveFile File() { return SaveFileSettings::CreatePrivateSettings("session.es3"); }

}  // namespace

std::optional<std::string> Load() {
    const auto values = File().Read();
    if (!values) return std::nullopt;
    const auto token = values->find(TokenKey);
    if (token == values->end() || !token->second.Holds<std::string>()) return std::nullopt;
    return token->second.As<std::string>();
}

void Save(const std::string& token) {
    const auto written = File().Write({{TokenKey, SavedValue::From(token)}});
    if (!written) throw std::runtime_error(written.error());
}

void Delete() { File().Delete(); }

}  // namespace lf::CachedSession
