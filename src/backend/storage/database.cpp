/*
 * Runs literal SQL against SQLite or PostgreSQL through Qt's SQL module and hands the answers back
 * as plain rows. Query and Execute ask Connected for a link, opened on demand, and its Start binds
 * the values to a cached prepared statement. Define and Transaction use Run instead, which sends
 * the text unprepared. A failure in Start or Run marks the link, and Connected weighs that mark
 * against _inTransaction when it decides whether to open a new one.
 */
#include "backend/storage/database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <unordered_map>

namespace lf::backend {
namespace {

// SQLite's SQLITE_FULL, and PostgreSQL's disk_full.
bool IsStorageFull(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    // Compared as text because PostgreSQL's codes are five characters that may include letters.
    return code == "13" || code == "53100";
}

[[noreturn]] void Throw(const QSqlError& error) {
    // PostgreSQL puts the statement's position and other details on further lines; only the first
    // line goes into the message.
    std::string message = error.databaseText().section('\n', 0, 0).toStdString();
    if (IsStorageFull(error)) throw StorageFullError(std::move(message));
    throw DatabaseError(std::move(message));
}

QVariant ToVariant(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return qlonglong{*integer};
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
    return QVariant(QMetaType::fromType<QString>());
}

SqlValue FromVariant(const QVariant& value) {
    // Tested before the type, because a null still carries its column's type and a NULL text would
    // otherwise become an empty string.
    if (value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString().toStdString();
        case QMetaType::Double:
            return value.toDouble();
        default:
            return std::int64_t{value.toLongLong()};
    }
}

void PointAtPostgres(QSqlDatabase& database, const QUrl& url) {
    database.setHostName(url.host());
    database.setPort(url.port());
    database.setUserName(url.userName());
    database.setPassword(url.password());
    // The path "/game" names the database "game".
    database.setDatabaseName(url.path().mid(1));
    // Parameters in the URL follow the time-out, so "?sslmode=require" gives
    // "connect_timeout=5;sslmode=require".
    QStringList options{"connect_timeout=5"};
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) options << name + "=" + value;
    database.setConnectOptions(options.join(';'));
}

}  // namespace

// A column past the end throws std::out_of_range, but a value of another type reads as empty: the
// integer 5 is not turned into "5".
std::string Row::Text(std::size_t column) const {
    const auto* text = std::get_if<std::string>(&Values.at(column));
    return text ? *text : std::string();
}

std::int64_t Row::Integer(std::size_t column) const {
    const auto* integer = std::get_if<std::int64_t>(&Values.at(column));
    return integer ? *integer : 0;
}

// Falls back to Integer, so a stored 42 reads as 42.0, and NULL or text as 0.
double Row::Real(std::size_t column) const {
    const auto* real = std::get_if<double>(&Values.at(column));
    return real ? *real : static_cast<double>(Integer(column));
}

class Database::Connection {
public:
    explicit Connection(bool postgres)
        : _name(QUuid::createUuid().toString()),
          _database(QSqlDatabase::addDatabase(postgres ? "QPSQL" : "QSQLITE", _name)) {}

    ~Connection() {
        // Qt wants every query and handle of a connection gone before its name is removed, hence
        // this order.
        _prepared.clear();
        _database = {};
        QSqlDatabase::removeDatabase(_name);
    }

    void OpenPostgres(const std::string& url) {
        PointAtPostgres(_database, QUrl(QString::fromStdString(url)));
        Open("PostgreSQL");  // The URL may hold a password, so errors don't repeat it.
        Run("SET client_min_messages = warning");
    }

    void OpenSqlite(const std::string& file, Durability durability) {
        _database.setDatabaseName(QString::fromStdString(file));
        Open(file);
        try {
            Run(durability == Durability::Flushed ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
            Run("PRAGMA journal_mode = WAL");
            // SQLite leaves foreign keys off on each new connection, and the schema's ON DELETE
            // CASCADE depends on them.
            Run("PRAGMA foreign_keys = ON");
        } catch (const DatabaseError& error) {
            throw DatabaseError(file + ": " + error.what());
        }
    }

    void Run(const char* text) {
        QSqlQuery query(_database);
        if (!query.exec(text)) Fail(query);
    }

    // The caller reads what it needs and finishes the query.
    QSqlQuery& Start(Statement statement, const std::vector<SqlValue>& values) {
        QSqlQuery& query = Prepared(statement);
        // Values fill the placeholders by position from 0, so their order must be that of the
        // statement.
        for (int index = 0; const SqlValue& value : values) query.bindValue(index++, ToVariant(value));
        if (!query.exec()) Fail(query);
        return query;
    }

    bool HasFailed() const { return _hasFailed; }

private:
    void Open(const std::string& description) {
        if (!_database.open()) throw DatabaseError(description + ": " + _database.lastError().text().toStdString());
    }

    QSqlQuery& Prepared(Statement statement) {
        // The key is the literal's address, not its characters. Statement's consteval constructor
        // keeps that address valid for the whole run; equal text at another address is merely
        // prepared again.
        if (const auto known = _prepared.find(statement.Text); known != _prepared.end()) return known->second;
        QSqlQuery query(_database);
        query.setForwardOnly(_database.driverName() == "QSQLITE");
        if (!query.prepare(statement.Text)) Fail(query);
        // References into an unordered_map survive rehashing, so a query handed out earlier stays
        // valid when others are added.
        return _prepared.emplace(statement.Text, std::move(query)).first->second;
    }

    [[noreturn]] void Fail(const QSqlQuery& query) {
        _hasFailed = true;
        Throw(query.lastError());
    }

    QString _name;
    QSqlDatabase _database;
    std::unordered_map<const char*, QSqlQuery> _prepared;
    bool _hasFailed = false;
};

Database::Database(std::string location, Durability durability)
    : _location(std::move(location)), _durability(durability) {
    // Opens at once, so that an unusable location throws here and not at the first statement.
    Connected();
}

Database::~Database() = default;

bool Database::IsPostgres() const {
    return _location.starts_with("postgres://") || _location.starts_with("postgresql://");
}

// A failed SQLite link is kept, since reopening ":memory:" would start with an empty database.
// Inside a transaction no link is replaced, because the remaining statements would then run
// outside its BEGIN.
Database::Connection& Database::Connected() {
    // The driver cannot tell a broken link from a refused statement, so any failure earns a fresh connection.
    if (_connection && _connection->HasFailed() && IsPostgres() && !_inTransaction) _connection.reset();
    if (!_connection) {
        auto connection = std::make_unique<Connection>(IsPostgres());
        IsPostgres() ? connection->OpenPostgres(_location) : connection->OpenSqlite(_location, _durability);
        // Stored only once it is open; if opening throws, _connection stays null and the next call
        // tries again.
        _connection = std::move(connection);
    }
    return *_connection;
}

std::vector<Row> Database::Query(Statement statement, const std::vector<SqlValue>& values) {
    QSqlQuery& query = Connected().Start(statement, values);
    const int columns = query.record().count();
    std::vector<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) row.Values.push_back(FromVariant(query.value(column)));
    }
    // next() also returns false on an error, and finish() clears the error, so it is read in
    // between.
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid()) Throw(error);
    return rows;
}

std::optional<Row> Database::First(Statement statement, const std::vector<SqlValue>& values) {
    std::vector<Row> rows = Query(statement, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int Database::Execute(Statement statement, const std::vector<SqlValue>& values) {
    QSqlQuery& query = Connected().Start(statement, values);
    // Read before finish(), after which the query is inactive and the count would be -1.
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

void Database::Define(Statement statement) { Connected().Run(statement.Text); }

void Database::Transaction(const std::function<void()>& work) {
    Connection& connection = Connected();
    // IMMEDIATE takes SQLite's write lock at the start, so work that reads first cannot fail later
    // when it turns to writing. If BEGIN itself throws, the flag is still unset and nothing is
    // rolled back.
    connection.Run(IsPostgres() ? "BEGIN" : "BEGIN IMMEDIATE");
    _inTransaction = true;
    try {
        work();
        // Inside the try, so a COMMIT that fails is rolled back like failed work.
        connection.Run("COMMIT");
        _inTransaction = false;
    } catch (...) {
        _inTransaction = false;
        try {
            connection.Run("ROLLBACK");
        } catch (const DatabaseError&) {
            // The database has already abandoned the transaction; the first failure is the one to report.
        }
        throw;
    }
}

}  // namespace lf::backend
