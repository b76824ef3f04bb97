#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/task.h"
#include "online/cancellation_token.h"

// Single items of the signed-in player's cloud save, as steps of UgsService's requests.
namespace lf::cloud_items {

inline constexpr char SessionId[] = "session_id";
inline constexpr char WasSetPlayerName[] = "had_set_player_name";
inline constexpr char PushAllow[] = "has_set_push_allow";
// Not the save store's: those above, and the records of the server-side scripts.
inline constexpr const char* Reserved[] = {SessionId, WasSetPlayerName, PushAllow, "UseCoupons", "PurchaseReceipts"};

struct Item {
    nlohmann::json Value;
    std::string WriteLock;
};

// Under the running request's token.
Task<std::optional<Item>> Load(std::string key, CancellationToken token);
Task<> Save(std::string key, nlohmann::json value, CancellationToken token);

}  // namespace lf::cloud_items
