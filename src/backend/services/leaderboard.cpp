/*
 * Keeps one score per player and board and works out ranks when they are asked for. Post writes or
 * removes the player's row, OwnEntry counts the rows ahead of it, and Tier lists the top rows in
 * order. Both readers must sort alike, by higher score, then earlier time reached, then smaller
 * player id, or a player's own rank would disagree with the list.
 */
#include "backend/services/leaderboard.h"

#include "backend/services/accounts.h"

namespace lf::backend::leaderboard {
namespace {

using nlohmann::json;

constexpr char TopTier[] = "tier_top";
constexpr std::int64_t TopTierSize = 50;
// Still fits a signed 32-bit integer, whose largest value is 2,147,483,647.
constexpr double MaxScore = 2'000'000'000;
constexpr std::size_t MaxMetadataBytes = 1024;

std::string Board(const Call& call) { return call.Args.Text("board", 1, 64); }

// Takes a row that starts with the player's id, name and score.
json Entry(const Row& row, std::int64_t rank) {
    return {{"playerName", accounts::DisplayName(row.Text(0), row.Text(1))}, {"score", row.Real(2)}, {"rank", rank}};
}

}  // namespace

// A lower score replaces a higher one: 500 followed by 300 leaves 300. The time reached moves with
// every change of score and stays put when the same score is posted again.
json Post(Call& call) {
    const double score = call.Args.Number("score");
    if (score < 0 || score > MaxScore) throw Refusal(RefusalKind::Invalid, "'score' is out of range");
    const std::string metadata = call.Args.Text("metadata", 0, MaxMetadataBytes);
    if (score == 0) {
        call.Db.Execute("DELETE FROM scores WHERE player = ? AND board = ?", {call.Player, Board(call)});
        return nullptr;
    }
    // Clients post their score again at every start, which must not cost them a tie.
    call.Db.Execute(
        "INSERT INTO scores VALUES (?, ?, ?, ?, ?) ON CONFLICT (player, board) DO UPDATE SET "
        "reached = CASE WHEN scores.score = excluded.score THEN scores.reached ELSE excluded.reached END, "
        "score = excluded.score, metadata = excluded.metadata",
        {call.Player, Board(call), score, metadata, call.Now});
    return nullptr;
}

json OwnEntry(Call& call) {
    // The rank is the number of rows ahead. With scores 90, 70 reached at time 5 and 70 reached at
    // time 8, the last has two rows ahead and gets rank 2. The first score condition follows from
    // the second and only narrows the rows to look at. The player id settles equal times, so no
    // two ranks coincide.
    const auto own = call.Db.First(
        "SELECT id, name, own.score, "
        "  (SELECT COUNT(*) FROM scores other WHERE other.board = own.board AND other.score >= own.score AND "
        "    (other.score > own.score OR (other.reached, other.player) < (own.reached, own.player))) "
        "FROM scores own JOIN players ON id = own.player WHERE own.player = ? AND own.board = ?",
        {call.Player, Board(call)});
    // A player without a score on this board gets JSON null.
    return own ? Entry(*own, own->Integer(3)) : json();
}

json Tier(Call& call) {
    if (call.Args.Text("tier", 1, 64) != TopTier) throw Refusal(RefusalKind::NotFound, "No such tier");
    const bool includeMetadata = call.Args.Flag("includeMetadata");
    json entries = json::array();
    for (const Row& row : call.Db.Query("SELECT id, name, score, metadata FROM scores JOIN players ON id = player "
                                        "WHERE board = ? ORDER BY score DESC, reached, player LIMIT ?",
                                        {Board(call), TopTierSize})) {
        // The size before the insertion is the rank, so the first row gets 0.
        entries.push_back(Entry(row, std::ssize(entries)));
        if (includeMetadata) entries.back()["metadata"] = row.Text(3);
    }
    return entries;
}

}  // namespace lf::backend::leaderboard
