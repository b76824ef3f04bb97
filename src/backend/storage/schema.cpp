/*
 * Creates the tables and indexes in one transaction from a list of statements that skip whatever
 * exists already. The list's order matters: a table follows those that its foreign keys refer to,
 * and an index follows its table. Because an existing table is skipped whole, a column added to
 * its statement here does not reach databases that already have that table.
 */
#include "backend/storage/schema.h"

#include "backend/storage/database.h"

namespace lf::backend {
namespace {

// Times are milliseconds since 1970. All that a player owns goes with the player's row.
constexpr Database::Statement Schema[] = {
    R"(CREATE TABLE IF NOT EXISTS identities (
        name TEXT PRIMARY KEY,
        passphrase_hash TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS identity_tokens (
        digest TEXT PRIMARY KEY,
        account TEXT NOT NULL REFERENCES identities ON DELETE CASCADE,
        expires BIGINT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY,
        name TEXT,
        username TEXT UNIQUE,
        password_hash TEXT,
        account TEXT UNIQUE,
        revision BIGINT NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS tokens (
        digest TEXT PRIMARY KEY,
        kind TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        expires BIGINT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS tokens_by_player ON tokens (player)",
    R"(CREATE TABLE IF NOT EXISTS cloud_items (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        name TEXT NOT NULL,
        content TEXT NOT NULL,
        revision BIGINT NOT NULL,
        PRIMARY KEY (player, name)))",
    R"(CREATE TABLE IF NOT EXISTS coupon_uses (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        code TEXT NOT NULL,
        PRIMARY KEY (player, code)))",
    R"(CREATE TABLE IF NOT EXISTS scores (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        board TEXT NOT NULL,
        score DOUBLE PRECISION NOT NULL,
        metadata TEXT NOT NULL,
        reached BIGINT NOT NULL,
        PRIMARY KEY (player, board)))",
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, reached, player)",
    R"(CREATE TABLE IF NOT EXISTS chat_channels (
        name TEXT PRIMARY KEY,
        last_number BIGINT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS chat_messages (
        channel TEXT NOT NULL,
        number BIGINT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        sender TEXT NOT NULL,
        content TEXT NOT NULL,
        language TEXT NOT NULL,
        sent BIGINT NOT NULL,
        PRIMARY KEY (channel, number)))",
    R"(CREATE TABLE IF NOT EXISTS records (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        kind TEXT NOT NULL,
        number BIGINT NOT NULL,
        received BIGINT NOT NULL,
        content TEXT NOT NULL,
        PRIMARY KEY (player, kind, number)))",
};

}  // namespace

void CreateSchema(Database& database) {
    // SQLite and PostgreSQL can both roll back CREATE TABLE, so a failure part of the way through
    // leaves none of this call's tables behind.
    database.Transaction([&] {
        // On PostgreSQL, two sessions creating the same table at once can collide despite IF NOT
        // EXISTS. The second waits here until the first one's transaction ends, which also
        // releases the lock. SQLite needs no such step, as BEGIN IMMEDIATE admits one writer at a
        // time. The cast turns the function's void result into text.
        if (database.IsPostgres()) database.Query("SELECT pg_advisory_xact_lock(1)::text");
        for (const Database::Statement statement : Schema) database.Define(statement);
    });
}

}  // namespace lf::backend
