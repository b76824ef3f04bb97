#pragma once

#include <string>

#include "backend/storage/database.h"

namespace lf::backend {

// A SQLite file that SQLite cannot open as a database, or that fails its integrity check.
struct DamagedDatabase : DatabaseError {
    using DatabaseError::DatabaseError;
};

// Checks a SQLite file before a backend opens it, so that a damaged one is never taken for an empty database.
// Throws DamagedDatabase, or DatabaseError for a file that cannot be read or written for another reason (access, a
// read-only disk, a missing folder, a full disk); both messages name the file. A missing file passes if its folder can
// be written: opening it makes a new database.
void CheckDatabaseFile(const std::string& file);

// What the built-in backend found before it opened its database.
struct DatabaseFileCheck {
    enum class EState { Sound, Missing, SetAside };
    EState State = EState::Sound;
    // For SetAside: the file name under which the damaged database is kept, and why it was.
    std::string KeptAs;
    std::string Reason;
};

// Like CheckDatabaseFile, but a damaged or empty file is renamed to a free name such as "FILE.damaged", and its
// journal goes with it, so that a new database can take its place. Nothing is deleted or overwritten. Throws
// DatabaseError for a file that could not be read or renamed for another reason, and then nothing is moved.
DatabaseFileCheck SetAsideIfDamaged(const std::string& file);

}  // namespace lf::backend
