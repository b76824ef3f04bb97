#pragma once

#include "backend/api/call.h"

// The sink for what clients report and never read back. Only the latest of each kind are kept for a player, so the
// database does not grow with play time.
namespace lf::backend::records {

// {kind: analytics | attribution | push, entries}
nlohmann::json Add(Call& call);

void Store(Call& call, const std::string& kind, const std::string& content, std::int64_t keep);

}  // namespace lf::backend::records
