/*
 * Reads a preferences database through a throwaway copy, and runs statements on the original file.
 * In both reading functions the copy is declared before the connection, so the connection closes
 * first and the folder is removed after it.
 */
#include "support/SqliteFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "support/TempFolder.h"

namespace testing_support {
namespace {

struct Connection {
  // A failed open is not reported here; it shows when a statement is prepared or run on the
  // handle.
  explicit Connection(const std::string& file, int flags) { sqlite3_open_v2(file.c_str(), &handle, flags, nullptr); }
  ~Connection() { sqlite3_close_v2(handle); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* handle = nullptr;
};

// The file and its log, copied into a folder of their own; the -shm index is left behind, as it
// never holds anything the log does not.
class CopyOnDisk {
 public:
  // Relies on `folder_` being declared before `copy_`, so that the folder exists when the path is
  // made.
  explicit CopyOnDisk(const std::string& file) : copy_(folder_.file("prefs.sqlite3")) {
    // A missing file leaves no copy, and the read-only open does not create one, so the readers
    // then take their failure path.
    std::error_code ignored;
    std::filesystem::copy_file(file, copy_, ignored);
    // SQLite looks for the log under the database's name plus "-wal", so the copied log has to
    // follow the copy's name.
    if (std::filesystem::exists(file + "-wal", ignored))
      std::filesystem::copy_file(file + "-wal", copy_ + "-wal", ignored);
  }
  const std::string& path() const { return copy_; }

 private:
  TempFolder folder_;
  std::string copy_;
};

std::string text(sqlite3_stmt* row, int column) {
  // A NULL column gives a null pointer, from which a std::string cannot be made.
  const unsigned char* value = sqlite3_column_text(row, column);
  return value ? reinterpret_cast<const char*>(value) : "";
}

}  // namespace

std::map<std::string, std::string> storedValues(const std::string& file) {
  std::map<std::string, std::string> values;
  const CopyOnDisk copy(file);
  Connection connection(copy.path(), SQLITE_OPEN_READONLY);
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(connection.handle, "SELECT key, value FROM prefs", -1, &rows, nullptr) != SQLITE_OK)
    return values;
  while (sqlite3_step(rows) == SQLITE_ROW) values[text(rows, 0)] = text(rows, 1);
  sqlite3_finalize(rows);
  return values;
}

std::string integrityCheck(const std::string& file) {
  const CopyOnDisk copy(file);
  Connection connection(copy.path(), SQLITE_OPEN_READONLY);
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(connection.handle, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK)
    return sqlite3_errmsg(connection.handle);
  // Only the first row is read: it is "ok" or the first problem found.
  std::string verdict = sqlite3_step(check) == SQLITE_ROW ? text(check, 0) : sqlite3_errmsg(connection.handle);
  sqlite3_finalize(check);
  return verdict;
}

std::string runSql(const std::string& file, const std::string& sql) {
  Connection connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  char* error = nullptr;
  std::string failure;
  if (sqlite3_exec(connection.handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
    failure = error ? error : "?";
  // The message is SQLite's allocation, already copied into `failure`; freeing null does nothing.
  sqlite3_free(error);
  return failure;
}

}  // namespace testing_support
