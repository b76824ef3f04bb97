/*
 * Runs scripts of text commands and checks that a grant needs a started game, refuses a negative
 * amount and outlasts a restart.
 */
#include <nlohmann/json.hpp>

#include "journeys/journey.h"

namespace lf::playtest {
namespace {

using GrowthCommands = Journey;

TEST_F(GrowthCommands, AGrantShowsInTheStateAndSurvivesARestart) {
    EXPECT_THROW(Script("grant 100002 1"), std::exception);
    // The amount exceeds 64 bits, so it travels as a string.
    const auto state =
        nlohmann::json::parse(Script("start\ngrant 100002 123456789012345678901\nrestart\nstart\nstate"));
    EXPECT_EQ(state["scene"], "Prototype");
    EXPECT_EQ(state["diamonds"], "123456789012345678901");
    EXPECT_THROW(Script("grant 100002 -1"), std::exception);
}

}  // namespace
}  // namespace lf::playtest
