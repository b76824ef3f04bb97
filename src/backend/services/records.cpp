/*
 * Appends client reports to numbered lists, one per player and kind, and trims each list as it
 * grows. Add takes the kinds that clients name themselves; other services call Store directly with
 * a kind and a limit of their own.
 */
#include "backend/services/records.h"

namespace lf::backend::records {
namespace {

// For each player, shared among the records that are kept.
constexpr std::int64_t MaxBytesOfAKind = 16 << 20;

}  // namespace

nlohmann::json Add(Call& call) {
    constexpr std::int64_t BatchesKept = 100;

    const std::string kind = call.Args.Text("kind", 1, 32);
    if (kind != "analytics" && kind != "attribution" && kind != "push") {
        throw Refusal(RefusalKind::Invalid, "'kind' must be analytics, attribution or push");
    }
    Store(call, kind, call.Args.List("entries").dump(), BatchesKept);
    return nullptr;
}

void Store(Call& call, const std::string& kind, const std::string& content, std::int64_t keep) {
    // The worst case is charged in advance, as if all kept records were this large: with 100 kept,
    // one may have 167,772 bytes, and with 1 kept, the full 16 MiB.
    if (std::ssize(content) * keep > MaxBytesOfAKind) throw Refusal(RefusalKind::TooLarge, "The record is too large");
    // The newest record survives the trimming below, so MAX keeps rising. For the first record MAX
    // is NULL, and numbering from 1 relies on Integer reading that as 0.
    const std::int64_t number =
        1 + call.Db.First("SELECT MAX(number) FROM records WHERE player = ? AND kind = ?", {call.Player, kind})
                .value()
                .Integer(0);
    call.Db.Execute("INSERT INTO records VALUES (?, ?, ?, ?, ?)", {call.Player, kind, number, call.Now, content});
    call.Db.Execute("DELETE FROM records WHERE player = ? AND kind = ? AND number <= ?",
                    {call.Player, kind, number - keep});
}

}  // namespace lf::backend::records
