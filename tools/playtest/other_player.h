#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace lf::playtest {

// Someone else on the running game's built-in backend, who speaks to it directly and so past all of the game's checks.
class OtherPlayer {
public:
    explicit OtherPlayer(const std::string& name);

    void Say(const std::string& line) const;
    // Without a level the entry carries none.
    void PostScore(int bestStage, const std::string& level = {}) const;

private:
    nlohmann::json Call(const std::string& operation, const nlohmann::json& arguments) const;

    std::string _token;
};

}  // namespace lf::playtest
