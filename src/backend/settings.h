#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace lf::backend {

// What an operator decides. A settings file is laid out like default_settings.json, and a member that it leaves out
// keeps its default.
struct Settings {
    struct Coupon {
        nlohmann::json Reward;
        std::set<std::string> Players;  // Who may use it; everybody when empty.
    };

    std::string Environment;
    bool DeveloperEndpoints = false;
    nlohmann::json AppVersion;
    std::map<std::string, Coupon> Coupons;
    std::set<std::string> BannedPlayers;   // Player ids.
    std::set<std::string> BannedAccounts;  // Sign-in names.

    // Not in the file. Only a backend that lives inside the game, beside the player's own files, takes a bare name.
    bool RequirePassphrase = true;
    // Not in the file: log2 of scrypt's cost, which tests lower.
    int HashCost = 15;

    static Settings Default();
    // These throw std::runtime_error naming the file and the member at fault.
    static Settings Parse(const std::string& text, const std::string& origin);
    static Settings Load(const std::filesystem::path& file);
};

}  // namespace lf::backend
