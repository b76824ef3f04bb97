#pragma once

namespace lf::backend {

class Database;

// Creates whichever tables are missing. Safe when several servers start at once.
void CreateSchema(Database& database);

}  // namespace lf::backend
