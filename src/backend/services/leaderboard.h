#pragma once

#include "backend/api/call.h"

// Rankings. Ranks count from 0 and are unique: of equal scores, the one reached first is ahead. An entry is
// {playerName, rank, score, metadata?}.
namespace lf::backend::leaderboard {

// {board, score, metadata}. The latest post wins, and 0 takes the player off the board.
nlohmann::json Post(Call& call);
nlohmann::json OwnEntry(Call& call);  // {board} -> entry, or null
nlohmann::json Tier(Call& call);      // {board, tier, includeMetadata} -> [entry]

}  // namespace lf::backend::leaderboard
