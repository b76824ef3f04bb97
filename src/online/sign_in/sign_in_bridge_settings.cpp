/*
 * Supplies the bridge's settings, read from a JSON asset on first use and then kept for the later
 * calls. Instance and SetInstance share one optional slot, so settings put in before the first
 * read keep the asset from being loaded at all.
 */
#include "online/sign_in/sign_in_bridge_settings.h"

#include <optional>

#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/platform/assets.h"

namespace lf::sign_in {
namespace {

SignInBridgeSettings Load() {
    SignInBridgeSettings settings;
    const std::string path = fmt::format("online/{}.json", SignInBridgeSettings::SettingsAssetName);
    if (!Assets::Exists(path)) return settings;
    const auto stored = nlohmann::json::parse(Assets::Read(path), nullptr, false);
    boost::mp11::mp_for_each<boost::describe::describe_members<SignInBridgeSettings, boost::describe::mod_public>>(
        [&](auto member) {
            // A key that is absent keeps its default: a file with only DevBuild changes nothing
            // else. Text that does not parse contains no keys, so all defaults stay. The keys are
            // the described member names, so renaming a member changes the file's format.
            if (stored.contains(member.name)) stored.at(member.name).get_to(settings.*member.pointer);
        });
    return settings;
}

}  // namespace

SignInBridgeSettings& SignInBridgeSettings::Instance() {
    auto& current = PerRun<std::optional<SignInBridgeSettings>>();
    if (!current) current = Load();
    return *current;
}

void SignInBridgeSettings::SetInstance(SignInBridgeSettings settings) {
    PerRun<std::optional<SignInBridgeSettings>>() = std::move(settings);
}

}  // namespace lf::sign_in
