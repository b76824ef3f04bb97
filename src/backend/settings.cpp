/*
 * Builds the settings in layers: the built-in default text is laid over an empty Settings, and the
 * operator's text over that. Both pass through the same reader, which handles one member at a time
 * and leaves unnamed ones as they were. Any problem becomes a runtime_error that tells the source
 * and, once known, the member.
 */
#include "backend/settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "backend/services/identities.h"
#include "default_backend_settings.h"

namespace lf::backend {
namespace {

using nlohmann::json;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

// Accepts "0" and "25" but not "", "-1", "3.5" or the number 25. The length is not limited, so the
// value may exceed any integer type.
bool IsCount(const json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

Settings::Coupon ReadCoupon(const std::string& code, const json& source) {
    Require(!code.empty() && std::ranges::none_of(code, [](char c) { return c >= 'a' && c <= 'z'; }),
            fmt::format("the code '{}' must be in upper case", code));
    // The const lookup of a missing key is undefined in nlohmann::json, so contains must be tested
    // first.
    Require(source.contains("reward") && source["reward"].is_array(), fmt::format("{} needs a 'reward' list", code));
    for (const json& reward : source["reward"]) {
        // The object test comes first because value() throws on anything else. A missing field
        // reads as null and fails its check, which gives the complaint below.
        Require(reward.is_object() && reward.value("item_key", json()).is_number_integer() &&
                    IsCount(reward.value("item_count", json())),
                fmt::format("each reward of {} needs a number 'item_key' and a text of digits 'item_count'", code));
    }
    // Without "players" the set is empty, which UseCoupon takes as open to everybody.
    return {source["reward"], source.value("players", std::set<std::string>())};
}

void ReadMember(Settings& settings, const std::string& name, const json& value) {
    if (name == "environment") {
        value.get_to(settings.Environment);
    } else if (name == "developerEndpoints") {
        value.get_to(settings.DeveloperEndpoints);
    } else if (name == "appVersion") {
        // Merged key by key: a file that gives only "hotfix" keeps the default "version" and
        // "url". The merged result is what gets checked, and the lookups need all three keys to
        // exist, so the defaults must supply them.
        settings.AppVersion.update(value);
        const json& published = settings.AppVersion;
        Require(
            published["version"].is_string() && published["hotfix"].is_number_integer() && published["url"].is_string(),
            "'version' and 'url' must be texts and 'hotfix' a number");
    } else if (name == "coupons") {
        Require(value.is_object(), "must be an object of codes");
        // Unlike appVersion, the list is replaced as a whole, so default coupons do not linger
        // beside the operator's.
        settings.Coupons.clear();
        for (const auto& [code, coupon] : value.items()) settings.Coupons[code] = ReadCoupon(code, coupon);
    } else if (name == "bannedPlayers") {
        value.get_to(settings.BannedPlayers);
    } else if (name == "bannedAccounts") {
        settings.BannedAccounts.clear();
        for (const auto& account : value.get<std::vector<std::string>>()) {
            // Accounts are stored under normalized names, so a ban on "Ada" has to be kept as
            // "ada" to match.
            settings.BannedAccounts.insert(identities::Normalize(account));
        }
    } else {
        // Unknown names are refused, so a misspelt setting stops the loading instead of being
        // ignored.
        throw std::runtime_error("no such setting");
    }
}

// Works on its own copy, so a failure halfway leaves the caller's settings untouched. The location
// grows while reading: a bad list in "my.json" is reported as "my.json: coupons: must be an object
// of codes", but a syntax error names only the source.
Settings Overlay(Settings settings, const std::string& text, const std::string& origin) {
    std::string where = origin;
    try {
        const json source = json::parse(text);
        Require(source.is_object(), "must be a JSON object");
        for (const auto& [name, value] : source.items()) {
            where = fmt::format("{}: {}", origin, name);
            ReadMember(settings, name, value);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
    }
    return settings;
}

}  // namespace

Settings Settings::Default() { return Overlay({}, DefaultSettingsText, "default_settings.json"); }

Settings Settings::Parse(const std::string& text, const std::string& origin) {
    return Overlay(Default(), text, origin);
}

Settings Settings::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    Require(stream.is_open(), fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    // An empty file yields an empty text, which json::parse rejects, so it is reported as an error
    // and does not count as "no changes".
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

}  // namespace lf::backend
