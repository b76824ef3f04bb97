#pragma once

// The keys of the texts that the HUD's presenters choose themselves.
namespace lf::hud_texts {

inline constexpr int Chapter = 10177;        // {0}
inline constexpr int StageNumber = 10178;    // {0}
inline constexpr int TreasureKills = 10608;  // {0} of {1}
inline constexpr int EnchantKills = 10632;   // {0} of {1}
inline constexpr int AdvisedStats = 11031;   // penetration {0}, hit {1}
inline constexpr int DungeonSkills = 200034;
inline constexpr int LeaveDungeon = 1100026;
inline constexpr int StageName = 2090040;  // {0}-{1}
inline constexpr int TimeLeft = 2090041;   // {0} seconds
inline constexpr int Sweep = 2090093;
inline constexpr int SweepLevel = 2090096;  // {0}
inline constexpr int Days = 2090070;        // these four follow a number
inline constexpr int Hours = 2090071;
inline constexpr int Minutes = 2090072;
inline constexpr int Seconds = 2090073;

}  // namespace lf::hud_texts
