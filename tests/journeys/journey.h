#pragma once

#include <gmock/gmock.h>

#include "playtest/driver.h"
#include "playtest/script.h"

namespace lf::playtest {

// A test that plays the real game as a new player. Any error that the game logs, up to and including its quit, fails
// it.
class Journey : public testing::Test, public Driver {
protected:
    explicit Journey(DriverOptions options = {}) : Driver(std::move(options)) {}

    void TearDown() override {
        Quit();
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }

    // Script commands, a line each. Returns what they print.
    std::string Script(const std::string& lines) { return RunScript(*this, lines); }
};

}  // namespace lf::playtest
