/*
 * Stores one row of JSON text for each player and key, stamped with the revision of the request
 * that wrote it. That revision travels to the client as the write lock: Load and Save hand it out,
 * and Delete wants it back. Save does not compare locks, so the last write of a key wins. Limits
 * on the number of keys and the total size are checked on the stored result.
 */
#include "backend/services/cloud_save.h"

#include <set>

namespace lf::backend::cloud_save {
namespace {

using nlohmann::json;

constexpr std::size_t MaxKeyBytes = 255;
// A player's whole save is read in one request, during which the server serves nobody else.
constexpr std::size_t MaxKeys = 20'000;
// LENGTH of a text counts characters, so this is 4,194,304 characters of JSON, which can be more
// bytes. The names of the keys are not counted.
constexpr std::int64_t MaxStoredCharacters = 4 << 20;

void CheckCount(std::size_t keys) {
    if (keys > MaxKeys) throw Refusal(RefusalKind::TooLarge, "Too many keys");
}

// Runs after the writes, so a replaced item counts once, at its new size. A refusal here relies on
// the transaction being undone, or the excess would stay stored.
void CheckQuota(Call& call) {
    const Row stored =
        call.Db.First("SELECT COUNT(*), SUM(LENGTH(content)) FROM cloud_items WHERE player = ?", {call.Player}).value();
    CheckCount(stored.Integer(0));
    if (stored.Integer(1) > MaxStoredCharacters) throw Refusal(RefusalKind::TooLarge, "The cloud save is full");
}

}  // namespace

json Load(Call& call) {
    json items = json::object();
    const auto add = [&](const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            // Keys without a row are simply absent from the answer; no error is raised for them.
            json& item = items[row.Text(0)];
            item["value"] = json::parse(row.Text(1));
            item["writeLock"] = std::to_string(row.Integer(2));
        }
    };
    if (!call.Args.Has("keys")) {
        add(call.Db.Query("SELECT name, content, revision FROM cloud_items WHERE player = ?", {call.Player}));
        return items;
    }
    const std::vector<std::string> keys = call.Args.Texts("keys", MaxKeyBytes);
    // The list is counted before duplicates are dropped, so repeated keys use up the limit.
    CheckCount(keys.size());
    // Or a short request could have one large item read thousands of times.
    for (const std::string& key : std::set(keys.begin(), keys.end())) {
        add(call.Db.Query("SELECT name, content, revision FROM cloud_items WHERE player = ? AND name = ?",
                          {call.Player, key}));
    }
    return items;
}

json Save(Call& call) {
    const json& items = call.Args.Object("items");
    CheckCount(items.size());
    for (const auto& [key, value] : items.items()) {
        Arguments::CheckText("key", key, 1, MaxKeyBytes);
        // Every item of the call gets the same revision, which is why one write lock in the answer
        // covers them all.
        call.Db.Execute(
            "INSERT INTO cloud_items VALUES (?, ?, ?, ?) "
            "ON CONFLICT (player, name) DO UPDATE SET content = excluded.content, revision = excluded.revision",
            {call.Player, key, value.dump(), call.Revision});
    }
    CheckQuota(call);
    return {{"writeLock", std::to_string(call.Revision)}};
}

json Delete(Call& call) {
    const std::string key = call.Args.Text("key", 1, MaxKeyBytes);
    // The row is deleted first and its revision compared afterwards, so the Conflict refusal below
    // relies on the rollback to bring the item back.
    const auto item =
        call.Db.First("DELETE FROM cloud_items WHERE player = ? AND name = ? RETURNING revision", {call.Player, key});
    if (!item) throw Refusal(RefusalKind::NotFound, "No item is called " + key);
    if (std::to_string(item->Integer(0)) != call.Args.Text("writeLock", 1, 32)) {
        throw Refusal(RefusalKind::Conflict, key + " has been written since it was read");
    }
    return nullptr;
}

json DeleteAll(Call& call) {
    call.Db.Execute("DELETE FROM cloud_items WHERE player = ?", {call.Player});
    return nullptr;
}

}  // namespace lf::backend::cloud_save
