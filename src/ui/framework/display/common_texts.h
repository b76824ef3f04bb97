#pragma once

// The keys of texts that many screens share.
namespace lf::common_texts {

inline constexpr int Value = 10001;  // {0}
inline constexpr int OutOf = 10017;  // {0}/{1}
inline constexpr int Complete = 10104;
inline constexpr int Claim = 2030005;
inline constexpr int Claimed = 2030007;
inline constexpr int Level = 2030013;  // Lv.{0}
inline constexpr int Max = 2030014;
inline constexpr int Free = 2030016;
inline constexpr int Stop = 2030021;
inline constexpr int Times = 2030026;    // x{0}
inline constexpr int Plus = 2030027;     // +{0}
inline constexpr int Percent = 2030028;  // {0}%
inline constexpr int Done = 2030036;

}  // namespace lf::common_texts
