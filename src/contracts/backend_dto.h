#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The records exchanged with the backend's scripts. Reading ignores unknown members, and throws when a required
// one is missing or null.
namespace lf {

struct RewardDTO {
    int ItemKey = 0;
    std::string ItemCount;  // A big number's save text.

    bool operator==(const RewardDTO&) const = default;
};

namespace ExitCode {
inline constexpr int SUCCESS = 0;
inline constexpr int INVALID = 1;
inline constexpr int ALREADY_USED = 2;
inline constexpr int NOT_ELIGIBLE = 3;
inline constexpr int ERROR = -1;
}  // namespace ExitCode

struct UseCouponResponseDTO {
    int ExitCode = ExitCode::SUCCESS;
    std::vector<RewardDTO> Reward;

    bool operator==(const UseCouponResponseDTO&) const = default;
};

// A progress report. It carries only what changed since the last save; no member is required.
struct TrackingDataDTO {
    std::string Version;
    std::optional<int> Level;
    std::optional<int> BestStage;
    std::optional<std::string> Diamond = "";

    bool operator==(const TrackingDataDTO&) const = default;
};

void to_json(nlohmann::json& json, const RewardDTO& reward);
void from_json(const nlohmann::json& json, RewardDTO& reward);
void to_json(nlohmann::json& json, const UseCouponResponseDTO& response);
void from_json(const nlohmann::json& json, UseCouponResponseDTO& response);
void to_json(nlohmann::json& json, const TrackingDataDTO& report);
void from_json(const nlohmann::json& json, TrackingDataDTO& report);

}  // namespace lf
