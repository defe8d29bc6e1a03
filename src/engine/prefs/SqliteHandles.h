#pragma once
// Owning handles for SQLite connections and prepared statements: closed and finalized when
// they go out of scope, on every path out of a function.
#include <sqlite3.h>

#include <memory>

namespace engine {

struct SqliteConnectionCloser {
  void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};

struct SqliteStatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

}  // namespace engine
