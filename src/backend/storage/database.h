#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace lf::backend {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The database could not grow: the disk that holds it is full.
struct StorageFullError : DatabaseError {
    using DatabaseError::DatabaseError;
};

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// One row of an answer. NULL reads as the empty text or 0.
struct Row {
    std::vector<SqlValue> Values;

    std::string Text(std::size_t column) const;
    std::int64_t Integer(std::size_t column) const;
    double Real(std::size_t column) const;
};

// One connection to SQLite or PostgreSQL, used by the thread that made it. A statement can only be a literal, so
// nothing from outside reaches the database except as a bound value. A lost connection is opened again on next use.
class Database {
public:
    struct Statement {
        consteval Statement(const char* text) : Text(text) {}
        const char* Text;
    };
    // Either way a commit outlives the process; only Flushed also outlives the machine's power.
    enum class Durability { Flushed, Unflushed };

    // The location is a file, ":memory:" or a postgres:// URL.
    explicit Database(std::string location, Durability durability = Durability::Flushed);
    ~Database();

    std::vector<Row> Query(Statement statement, const std::vector<SqlValue>& values = {});
    std::optional<Row> First(Statement statement, const std::vector<SqlValue>& values = {});
    // Gives the number of rows changed.
    int Execute(Statement statement, const std::vector<SqlValue>& values = {});
    // Changes the schema, which PostgreSQL will not do through a prepared statement.
    void Define(Statement statement);

    // Commits all of the work, or none of it when it throws.
    void Transaction(const std::function<void()>& work);

    bool IsPostgres() const;

private:
    class Connection;
    Connection& Connected();

    std::string _location;
    Durability _durability;
    std::unique_ptr<Connection> _connection;
    bool _inTransaction = false;
};

}  // namespace lf::backend
