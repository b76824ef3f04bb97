#pragma once

#include <cstdint>
#include <filesystem>

namespace lf::playtest {

struct KillReport {
    // Where the kills fell.
    int WhileStarting = 0;
    int InsideASave = 0;
    int BetweenSaves = 0;
    int CompletedSaves = 0;
    // Starts whose loaded save was checked, and those among them that had only the cloud save to go on.
    int Loads = 0;
    int LoadsFromTheCloud = 0;
};

// Kills a game that keeps saving (see KeepSaving) at random moments, and starts it again on the same folder each time.
// Throws when a start fails, logs an error, or loads less than the last completed save.
KillReport RunKillTest(const std::filesystem::path& dataFolder, int kills, bool asGuest, std::uint64_t seed);

}  // namespace lf::playtest
