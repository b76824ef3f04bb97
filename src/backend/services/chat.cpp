/*
 * Keeps each channel's messages under rising numbers. Send raises the channel's counter in
 * chat_channels and inserts the text into chat_messages under the new number, while Poll and
 * History read ranges of those numbers and share one conversion to JSON. The counter lives apart
 * from the messages, so deleting a message leaves a gap and its number is not given out again.
 * Clients can therefore treat the last number they saw as a bookmark.
 */
#include "backend/services/chat.h"

#include <QString>
#include <algorithm>

#include "backend/services/accounts.h"

namespace lf::backend::chat {
namespace {

using nlohmann::json;

// Counted in numbers, not rows: once message 1500 is sent, numbers up to 500 go, and gaps left by
// deletions are not filled.
constexpr std::int64_t MessagesKept = 1000;
constexpr std::int64_t MaxPage = 100;
constexpr std::size_t MaxTextBytes = 1024;
// Up to 2^53 a double holds integers exactly, and a clock in milliseconds can be shifted by this
// much without coming near the 64-bit limits.
constexpr std::int64_t Unbounded = std::int64_t{1} << 53;

std::string Channel(const Call& call) { return call.Args.Text("channel", 1, 64); }

std::int64_t Bound(const Call& call, const char* name, std::int64_t absent) {
    return call.Args.Has(name) ? call.Args.Integer(name, -Unbounded, Unbounded) : absent;
}

// A second line could pass for somebody else's message. The text is kept as it was sent, or refused.
std::string OnOneLine(std::string text) {
    // Decoding to QString tests characters rather than UTF-8 bytes. The Unicode line and paragraph
    // separators are not in the control category, so they are named apart; a tab is a control
    // character and is refused too.
    if (std::ranges::any_of(QString::fromStdString(text), [](QChar c) {
            return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        })) {
        throw Refusal(RefusalKind::Invalid, "'text' must be one line, free of control characters");
    }
    return text;
}

json Messages(const Call& call, const std::vector<Row>& rows) {
    json messages = json::array();
    for (const Row& row : rows) {
        // The indexes follow the column order that Poll and History select, so the three must
        // change together.
        messages.push_back({{"number", row.Integer(0)},
                            {"playerId", row.Text(1)},
                            {"sender", row.Text(2)},
                            {"text", row.Text(3)},
                            {"language", row.Text(4)},
                            {"age", call.Now - row.Integer(5)}});
    }
    return messages;
}

}  // namespace

json Join(Call& call) {
    // A channel has no row until its first message. It then reports 0, and polling after 0 starts
    // from message 1.
    const auto channel = call.Db.First("SELECT last_number FROM chat_channels WHERE name = ?", {Channel(call)});
    return {{"lastNumber", channel ? channel->Integer(0) : 0}};
}

json Send(Call& call) {
    const std::string channel = Channel(call);
    const std::string text = OnOneLine(call.Args.Text("text", 1, MaxTextBytes));
    // The name is copied into the message, so a later change of name does not alter messages
    // already sent.
    const std::string sender = accounts::Info(call)["name"];
    // The channel's row stays locked until the commit, so messages appear in the order of their numbers.
    const std::int64_t number = call.Db
                                    .First(
                                        "INSERT INTO chat_channels VALUES (?, 1) ON CONFLICT (name) DO UPDATE "
                                        "SET last_number = chat_channels.last_number + 1 RETURNING last_number",
                                        {channel})
                                    .value()
                                    .Integer(0);
    call.Db.Execute("INSERT INTO chat_messages VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {channel, number, call.Player, sender, text, call.Args.Text("language", 0, 16), call.Now});
    call.Db.Execute("DELETE FROM chat_messages WHERE channel = ? AND number <= ?", {channel, number - MessagesKept});
    return nullptr;
}

json Poll(Call& call) {
    // A client that is far behind catches up in steps: with messages 1 to 300 and "after" 40 it
    // gets 41 to 140, then asks again after 140.
    return Messages(call, call.Db.Query("SELECT number, player, sender, content, language, sent FROM chat_messages "
                                        "WHERE channel = ? AND number > ? ORDER BY number LIMIT ?",
                                        {Channel(call), call.Args.Integer("after", 0, Unbounded), MaxPage}));
}

json History(Call& call) {
    // Sorting downwards makes LIMIT keep the latest matches; the reversal below restores reading
    // order. Ages become times by subtraction: at time 100000, maxAge 60000 and minAge 1000 select
    // what was sent from 40000 to 99000.
    std::vector<Row> rows = call.Db.Query(
        "SELECT number, player, sender, content, language, sent FROM chat_messages "
        "WHERE channel = ? AND number <= ? AND sent BETWEEN ? AND ? ORDER BY number DESC LIMIT ?",
        {Channel(call), Bound(call, "upTo", Unbounded), call.Now - Bound(call, "maxAge", Unbounded),
         call.Now - Bound(call, "minAge", 0), call.Args.Integer("limit", 0, MaxPage)});
    std::ranges::reverse(rows);
    return Messages(call, rows);
}

json Delete(Call& call) {
    // Matching the player in the same statement gives one answer for a message that is missing and
    // for one that belongs to somebody else.
    if (!call.Db.Execute("DELETE FROM chat_messages WHERE channel = ? AND number = ? AND player = ?",
                         {Channel(call), call.Args.Integer("number", 1, Unbounded), call.Player})) {
        throw Refusal(RefusalKind::NotFound, "The player has no such message");
    }
    return nullptr;
}

}  // namespace lf::backend::chat
