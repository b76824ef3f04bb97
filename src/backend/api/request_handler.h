#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "backend/services/accounts.h"
#include "backend/settings.h"
#include "backend/storage/database.h"

namespace lf::backend {

using Clock = std::function<std::chrono::system_clock::time_point()>;

struct HandlerOptions {
    std::string DatabaseLocation;
    Settings Config = Settings::Default();
    Database::Durability Durability = Database::Durability::Flushed;
    Clock Now = [] { return std::chrono::system_clock::now(); };
};

struct Response {
    int Status = 200;
    std::string Body;
};

// The whole backend: turns {"op", "token", "args"} into {"result"} or {"error": {"kind", "message"}}. It keeps
// nothing between requests outside the database, and a request that is refused changes nothing.
class RequestHandler {
public:
    static constexpr std::size_t MaxRequestBytes = 4 << 20;
    // The refusal's message when the database's disk is full.
    static constexpr char StorageFullMessage[] = "The backend's storage is full";

    // Throws DatabaseError when the database cannot be opened.
    explicit RequestHandler(HandlerOptions options);

    Response Handle(std::string_view request);

    // For the built-in backend only, which has just made a new database; see accounts::Seat. Gives the player's id.
    std::string TakeSeat(const accounts::Seat& seat);

private:
    nlohmann::json Perform(const nlohmann::json& request);

    HandlerOptions _options;
    Database _database;
};

}  // namespace lf::backend
