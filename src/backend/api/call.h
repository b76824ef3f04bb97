#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "backend/api/arguments.h"
#include "backend/api/refusal.h"
#include "backend/settings.h"
#include "backend/storage/database.h"

namespace lf::backend {

// One request, as an operation sees it. The player comes from the request's token and never from its arguments.
struct Call {
    Database& Db;
    const Settings& Config;
    Arguments Args;
    std::int64_t Now = 0;  // Milliseconds since 1970.
    std::string Player;
    // For an operation that writes: a number that grows with each such request of this player.
    std::int64_t Revision = 0;

    std::int64_t After(std::chrono::milliseconds span) const { return Now + span.count(); }
};

}  // namespace lf::backend
