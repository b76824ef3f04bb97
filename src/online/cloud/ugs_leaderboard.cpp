// UgsService: the best-stage leaderboard.
#include "online/cloud/plain_text.h"
#include "online/cloud/ugs_service.h"
#include "online/library/backend_client.h"

namespace lf {
namespace {

using nlohmann::json;
using RankerInfo = UgsService::RankerInfo;

constexpr char LeaderboardID[] = "leaderboard_best_stage";
constexpr char TierTopID[] = "tier_top";
constexpr int UnknownLevel = -1;

// Metadata is whatever another player's device posted, so nothing in it may fail the ranking.
int LevelIn(const std::string& metadata) {
    // With exceptions turned off, broken text parses to a discarded value. Calling find on that,
    // or on JSON that is no object, gives end(), so both lead to UnknownLevel.
    const json members = json::parse(metadata, nullptr, false);
    const auto level = members.find("level");
    if (level == members.end()) return UnknownLevel;
    // PostScore sends the level as a string, but a bare number is read too: "12" and 12 both give
    // 12, while "abc", 1.5 and null give -1.
    return plain_text::ParseInt(level->is_string() ? level->get<std::string>() : level->dump()).value_or(UnknownLevel);
}

}  // namespace

// Does not look at _bestScoreLock, because RemoveBestScore posts its zero through here after
// setting the lock. Posts that must respect the lock go through SetBestScore.
NetTask<> UgsService::PostScore(int score, int level) {
    return Guarded<Unit>([this, score, level]() -> NetTask<> {
        // The metadata is JSON packed into a string, such as {"level":"7"} for level 7; LevelIn
        // unpacks it.
        const std::string metadata = json{{"level", std::to_string(level)}}.dump();
        co_await WithCancellation(
            BackendClient::Get().Call("leaderboard.post",
                                      {{"board", LeaderboardID}, {"score", score}, {"metadata", metadata}}),
            CurrentTimeoutToken());
        co_return Ok{};
    });
}

NetTask<> UgsService::SetBestScore(int bestStage, int level) {
    if (_bestScoreLock) co_return Error{NetError::Ugs::Locked()};
    co_return co_await PostScore(bestStage, level);
}

NetTask<> UgsService::RemoveBestScore() {
    // Locked before the zero is posted, so that a SetBestScore called in the meantime can't put a
    // score back over it.
    _bestScoreLock = true;
    return PostScore(0, 0);
}

NetTask<RankerInfo> UgsService::GetMyRankerInfo() {
    using Found = std::optional<RankerInfo>;
    const NetResult<Found> found = co_await Guarded<Found>([this]() -> NetTask<Found> {
        const json entry = co_await WithCancellation(
            BackendClient::Get().Call("leaderboard.own", {{"board", LeaderboardID}}), CurrentTimeoutToken());
        co_return Ok{entry.is_null() ? Found() : LeaderboardEntryToRankerInfo(entry)};
    });
    if (found.IsError()) co_return Error{found.E()};
    // Every new player is without a rank, so this failure is made outside the request and stays out of the error log.
    if (!found.Value()) co_return Error{NetError::Ugs::LeaderboardFailed()};
    co_return Ok{*found.Value()};
}

NetTask<std::map<int, RankerInfo>> UgsService::GetRankers() {
    using Rankers = std::map<int, RankerInfo>;
    return Guarded<Rankers>([this]() -> NetTask<Rankers> {
        const json page = co_await WithCancellation(
            BackendClient::Get().Call("leaderboard.tier",
                                      {{"board", LeaderboardID}, {"tier", TierTopID}, {"includeMetadata", true}}),
            CurrentTimeoutToken());
        Rankers rankers;
        for (const json& entry : page) {
            // The map key is the backend's rank, from 0, while the Rank inside the value starts
            // from 1: the leader is under key 0 with Rank 1. A repeated rank fails the request
            // instead of silently dropping a player.
            if (!rankers.emplace(entry.at("rank"), LeaderboardEntryToRankerInfo(entry)).second) {
                throw std::runtime_error("The leaderboard repeats a rank");
            }
        }
        co_return Ok{std::move(rankers)};
    });
}

RankerInfo UgsService::LeaderboardEntryToRankerInfo(const json& entry) {
    return {.PlayerName = entry.at("playerName"),
            .BestStage = static_cast<int>(entry.at("score").get<double>()),
            .Rank = entry.at("rank").get<int>() + 1,
            .Level = LevelIn(entry.value("metadata", ""))};
}

}  // namespace lf
