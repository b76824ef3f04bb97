#include "backend/storage/database_file.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace lf::backend {
namespace {

namespace fs = std::filesystem;

// SQLite's primary result codes for a file that is not a database, or is one no more.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;
constexpr const char* Companions[] = {"-wal", "-shm", "-journal"};

bool IsDamage(const QSqlError& error) {
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    return isNumber && (code == SqliteCorrupt || code == SqliteNotADatabase);
}

[[noreturn]] void Fail(const std::string& file, const QSqlError& error) {
    const std::string reason = error.databaseText().isEmpty() ? error.text().toStdString()
                                                              : error.databaseText().section('\n', 0, 0).toStdString();
    if (IsDamage(error)) throw DamagedDatabase(fmt::format("{}: {}", file, reason));
    throw DatabaseError(fmt::format("{}: {}", file, reason));
}

// A database begins with a header of this size; SQLite takes a file of a single byte for a new database.
constexpr std::uintmax_t HeaderBytes = 100;

void CheckIntegrity(const std::string& file) {
    std::error_code error;
    if (const auto size = fs::file_size(file, error); !error && size > 0 && size < HeaderBytes) {
        throw DamagedDatabase(fmt::format("{}: is shorter than a database's header", file));
    }
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(QString::fromStdString(file));
        if (!database.open()) Fail(file, database.lastError());
        QSqlQuery query(database);
        // Reading the schema is what tells SQLite that the file is no database at all.
        if (!query.exec("SELECT COUNT(*) FROM sqlite_master")) Fail(file, query.lastError());
        if (!query.exec("PRAGMA integrity_check(1)")) Fail(file, query.lastError());
        if (query.next() && query.value(0).toString() != "ok") {
            throw DamagedDatabase(fmt::format("{}: fails its integrity check ({})", file,
                                              query.value(0).toString().section('\n', 0, 0).toStdString()));
        }
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

std::string FreeName(const std::string& file) {
    std::string aside = file + ".damaged";
    std::error_code ignored;
    for (int n = 2; fs::exists(aside, ignored) || fs::exists(aside + "-wal", ignored); ++n) {
        aside = fmt::format("{}.damaged{}", file, n);
    }
    return aside;
}

void Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) throw DatabaseError(fmt::format("{}: cannot be set aside as {}: {}", from, to, error.message()));
}

// Gives the name that the file is kept under; its companions follow it.
std::string SetAside(const std::string& file, bool withMain) {
    const std::string aside = FreeName(file);
    std::error_code error;
    if (withMain) Rename(file, aside);
    for (const char* companion : Companions) {
        if (fs::exists(file + companion, error)) Rename(file + companion, aside + companion);
    }
    return aside;
}

}  // namespace

void CheckDatabaseFile(const std::string& file) {
    std::error_code error;
    const bool exists = fs::exists(file, error);
    if (error) throw DatabaseError(fmt::format("{}: {}", file, error.message()));
    // SQLite would only say that it cannot open the file, or that it is read-only, and not which.
    const fs::path folder = fs::absolute(file, error).parent_path();
    if (!fs::is_directory(folder, error)) {
        throw DatabaseError(fmt::format("{}: the folder {} does not exist", file, folder.string()));
    }
    // The journal is made beside the file.
    if (::access(folder.c_str(), W_OK) != 0) {
        throw DatabaseError(
            fmt::format("{}: the folder {} cannot be written: {}", file, folder.string(), std::strerror(errno)));
    }
    if (!exists) return;
    if (const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC); descriptor >= 0) {
        ::close(descriptor);
    } else {
        throw DatabaseError(fmt::format("{}: cannot be written: {}", file, std::strerror(errno)));
    }
    CheckIntegrity(file);
}

DatabaseFileCheck SetAsideIfDamaged(const std::string& file) {
    std::error_code error;
    if (!fs::exists(file, error)) {
        if (error) throw DatabaseError(fmt::format("{}: {}", file, error.message()));
        // A journal left without its database would be played into the new one.
        if (std::ranges::any_of(Companions, [&](const char* companion) { return fs::exists(file + companion); })) {
            SetAside(file, false);
        }
        return {DatabaseFileCheck::EState::Missing};
    }
    std::string reason;
    try {
        // An empty file would pass for a new database, but the game only ever leaves one behind that held a player.
        if (fs::file_size(file) == 0) throw DamagedDatabase(file + ": is empty");
        CheckIntegrity(file);
        return {};
    } catch (const DamagedDatabase& damage) {
        reason = damage.what();
    }
    return {DatabaseFileCheck::EState::SetAside, SetAside(file, true), reason};
}

}  // namespace lf::backend
