/*
 * Converts the backend records to and from JSON through to_json and from_json overloads, which
 * nlohmann::json finds by argument-dependent lookup; a coupon response thus converts its reward
 * list through the RewardDTO pair. Required members are read with at(), which throws when one is
 * missing, while the progress report goes through OrNull and ReadOptional.
 */
#include "contracts/backend_dto.h"

#include <nlohmann/json.hpp>

namespace lf {
namespace {

template <class T>
nlohmann::json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json();
}

template <class T>
std::optional<T> ReadOptional(const nlohmann::json& json, const char* name) {
    const auto member = json.find(name);
    // A missing member and an explicit null both read as nullopt, but a value of the wrong type
    // still makes get throw.
    if (member == json.end() || member->is_null()) return std::nullopt;
    return member->get<T>();
}

}  // namespace

void to_json(nlohmann::json& json, const RewardDTO& reward) {
    json = {{"item_key", reward.ItemKey}, {"item_count", reward.ItemCount}};
}

void from_json(const nlohmann::json& json, RewardDTO& reward) {
    json.at("item_key").get_to(reward.ItemKey);
    json.at("item_count").get_to(reward.ItemCount);
}

void to_json(nlohmann::json& json, const UseCouponResponseDTO& response) {
    // The member is_succeed carries the integer exit code, so success is written as 0.
    json = {{"is_succeed", response.ExitCode}, {"reward", response.Reward}};
}

void from_json(const nlohmann::json& json, UseCouponResponseDTO& response) {
    json.at("is_succeed").get_to(response.ExitCode);
    json.at("reward").get_to(response.Reward);
}

void to_json(nlohmann::json& json, const TrackingDataDTO& report) {
    json = {{"version", report.Version},
            {"level", OrNull(report.Level)},
            {"best_stage", OrNull(report.BestStage)},
            {"diamond", OrNull(report.Diamond)}};
}

void from_json(const nlohmann::json& json, TrackingDataDTO& report) {
    // The whole record is assigned, so an absent diamond ends as nullopt and not as the field's
    // default.
    report = {ReadOptional<std::string>(json, "version").value_or(""), ReadOptional<int>(json, "level"),
              ReadOptional<int>(json, "best_stage"), ReadOptional<std::string>(json, "diamond")};
}

}  // namespace lf
