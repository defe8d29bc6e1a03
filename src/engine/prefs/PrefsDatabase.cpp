#include "engine/prefs/PrefsDatabase.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// STRICT keeps keys as text, and ANY keeps each value as the type it was written with, which is
// how an integer "12" and a string "12" stay apart.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, value ANY NOT NULL) STRICT, WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// The write-ahead log: a header, then each page written with a frame header of its own.
constexpr long kLogHeaderBytes = 32;
constexpr long kFrameHeaderBytes = 24;
constexpr long kCheckpointPages = 64;
// Another program that holds the file for a moment as the game starts (a backup, a viewer) is
// waited for this long; one that keeps holding it is named in the message that the open fails with.
constexpr int kWaitForOtherLockMs = 1000;

struct Fault {
  bool damaged;
  std::string reason;
};

using Check = std::optional<Fault>;

bool failed(int code) { return code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE; }

Fault sqliteFault(sqlite3* connection, int code) {
  const int primary = code & 0xff;
  return {primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT, sqlite3_errmsg(connection)};
}

std::string columnString(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  if (text == nullptr) return "";
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

Check prepare(sqlite3* connection, const char* sql, SqliteStatement& statement, unsigned flags = 0) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(connection, sql, -1, flags, &raw, nullptr);
  statement.reset(raw);
  if (code != SQLITE_OK) return sqliteFault(connection, code);
  return std::nullopt;
}

// Runs a statement that yields at most one interesting row and gives its first column as text
// ("" when there is no row).
Check firstText(sqlite3* connection, const char* sql, std::string& text) {
  SqliteStatement statement;
  if (Check fault = prepare(connection, sql, statement)) return fault;
  const int code = sqlite3_step(statement.get());
  if (failed(code)) return sqliteFault(connection, code);
  text = code == SQLITE_ROW ? columnString(statement.get(), 0) : "";
  return std::nullopt;
}

Check execute(sqlite3* connection, const char* sql) {
  std::string ignored;
  return firstText(connection, sql, ignored);
}

Check useWriteAheadLog(sqlite3* connection) {
  std::string mode;
  if (Check fault = firstText(connection, "PRAGMA journal_mode = WAL", mode)) return fault;
  if (mode != "wal") return Fault{false, "cannot switch to WAL journal mode (it stays in '" + mode + "' mode)"};
  // In WAL mode NORMAL commits are already written to the file when the call returns, so they
  // survive the process being killed; only a power cut may lose the last few.
  if (Check fault = execute(connection, "PRAGMA synchronous = NORMAL")) return fault;
  // The store is a few pages: folding the log back into the file every few commits, and
  // cutting it down to a small size, keeps the log from taking the last free bytes of a
  // nearly full disk (where a growing log would make every later save fail).
  if (Check fault = execute(connection, ("PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages)).c_str()))
    return fault;
  // The small size is what the pages between two checkpoints take: a log that reached no
  // further is written over from its start as it is, and only one that a larger commit grew
  // past it is cut (cutting every log just short of that cost a truncation each checkpoint).
  std::string pageSize;
  if (Check fault = firstText(connection, "PRAGMA page_size", pageSize)) return fault;
  const long logSize = kLogHeaderBytes + kCheckpointPages * (kFrameHeaderBytes + std::stol(pageSize));
  return execute(connection, ("PRAGMA journal_size_limit = " + std::to_string(logSize)).c_str());
}

// The data folder is claimed for one run at a time (DataFolder::claim: a lock on the folder, or
// the page's lock in a browser), so no other connection ever shares the file. The store then
// keeps SQLite's locks from its first read to its close, and because this is set before the log
// is first read, SQLite keeps the log's index in the process's memory instead of a -shm file.
// That spares every commit its file locks and the shared index; each commit is still written
// to the log before it returns, and a log left by a killed run is read back at the next open.
Check lockForThisRun(sqlite3* connection) {
  std::string mode;
  if (Check fault = firstText(connection, "PRAGMA locking_mode = EXCLUSIVE", mode)) return fault;
  if (mode != "exclusive")
    return Fault{false, "cannot hold the file for this run (its locking mode stays '" + mode + "')"};
  return std::nullopt;
}

Check checkIntegrity(sqlite3* connection) {
  std::string verdict;
  if (Check fault = firstText(connection, "PRAGMA integrity_check(1)", verdict)) return fault;
  // The first problem found is enough for a one-line message; its last line says what it is.
  if (verdict != "ok") return Fault{true, "integrity check failed: " + verdict.substr(verdict.rfind('\n') + 1)};
  return std::nullopt;
}

struct Column {
  std::string name;
  std::string type;
  bool notNull;
  bool primaryKey;
  bool operator==(const Column&) const = default;
};

// A new file has no tables yet; a file that has other tables, or a prefs table of another shape,
// was not written by this store.
Check checkTable(sqlite3* connection, bool& exists) {
  SqliteStatement columns;
  if (Check fault = prepare(connection, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", columns))
    return fault;
  std::vector<Column> found;
  int code;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    found.push_back({columnString(columns.get(), 0), columnString(columns.get(), 1),
                     sqlite3_column_int(columns.get(), 2) != 0, sqlite3_column_int(columns.get(), 3) != 0});
  }
  if (failed(code)) return sqliteFault(connection, code);

  exists = !found.empty();
  if (!exists) {
    std::string objects;
    if (Check fault = firstText(connection, "SELECT count(*) FROM sqlite_schema", objects)) return fault;
    if (objects != "0") return Fault{true, "it holds other tables but no preferences table"};
    return std::nullopt;
  }
  const std::vector<Column> expected = {{"key", "TEXT", true, true}, {"value", "ANY", true, false}};
  if (found != expected) return Fault{true, "its preferences table has the wrong columns"};
  return std::nullopt;
}

const char* typeName(int type) {
  switch (type) {
    case SQLITE_FLOAT:
      return "a real number";
    case SQLITE_BLOB:
      return "a blob";
    default:
      return "no value";
  }
}

// A value this store would never write costs only its own key: it is kept as odd, and the
// other keys load as they are.
Check readValues(sqlite3* connection, PrefTable& values, std::vector<std::pair<std::string, std::string>>& odd) {
  SqliteStatement rows;
  if (Check fault = prepare(connection, "SELECT key, value FROM prefs", rows)) return fault;
  int code;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = rows.get();
    std::string key = columnString(row, 0);
    const int type = sqlite3_column_type(row, 1);
    if (type == SQLITE_TEXT) {
      values.emplace(std::move(key), columnString(row, 1));
    } else if (type == SQLITE_INTEGER) {
      const sqlite3_int64 number = sqlite3_column_int64(row, 1);
      if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        constexpr const char* kTooBig = "an integer out of the 32-bit range";
        odd.emplace_back(key, kTooBig);
        values.emplace(std::move(key), OddValue{kTooBig});
      } else {
        values.emplace(std::move(key), static_cast<std::int32_t>(number));
      }
    } else {
      odd.emplace_back(key, typeName(type));
      values.emplace(std::move(key), OddValue{typeName(type)});
    }
  }
  if (failed(code)) return sqliteFault(connection, code);
  return std::nullopt;
}

OpenedPrefsDatabase notOpened(const Fault& fault) { return {std::nullopt, {}, {}, fault.damaged, fault.reason}; }

// SQLite quietly opens a file it may not write for reading only; saying why helps the player
// mend it.
std::string whyReadOnly(const std::filesystem::path& file) {
  if (::access(file.c_str(), W_OK) != 0) return std::strerror(errno);
  return "SQLite could open it for reading only";
}

}  // namespace

OpenedPrefsDatabase PrefsDatabase::open(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteConnection connection(raw);  // owned even when opening failed, as SQLite asks
  if (code != SQLITE_OK) return notOpened(sqliteFault(connection.get(), code));
  sqlite3_busy_timeout(connection.get(), kWaitForOtherLockMs);
  // Play on a file that cannot be written would lose every change at quit.
  if (sqlite3_db_readonly(connection.get(), "main") == 1)
    return notOpened({false, "it cannot be written (" + whyReadOnly(file) + ")"});

  // Nothing is written until the file has passed its checks, and closing must not checkpoint
  // its -wal into it either, so a file found damaged is moved aside exactly as it was found.
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  PrefTable values;
  bool tableExists = false;
  Check fault = lockForThisRun(connection.get());
  if (!fault) fault = checkIntegrity(connection.get());
  if (!fault) fault = checkTable(connection.get(), tableExists);
  std::vector<std::pair<std::string, std::string>> oddValues;
  if (!fault && tableExists) fault = readValues(connection.get(), values, oddValues);
  if (fault) return notOpened(*fault);

  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  fault = useWriteAheadLog(connection.get());
  if (!fault && !tableExists) fault = execute(connection.get(), kCreateTable);
  SqliteStatement begin, upsert, commit;
  // IMMEDIATE takes the write lock at once, so a transaction never fails half-way for want of it.
  if (!fault) fault = prepare(connection.get(), "BEGIN IMMEDIATE", begin, SQLITE_PREPARE_PERSISTENT);
  if (!fault) fault = prepare(connection.get(), kUpsert, upsert, SQLITE_PREPARE_PERSISTENT);
  if (!fault) fault = prepare(connection.get(), "COMMIT", commit, SQLITE_PREPARE_PERSISTENT);
  if (fault) return notOpened(*fault);
  return {PrefsDatabase(std::move(connection), std::move(begin), std::move(upsert), std::move(commit)),
          std::move(values), std::move(oddValues), false, ""};
}

PrefsDatabase::PrefsDatabase(SqliteConnection connection, SqliteStatement begin, SqliteStatement upsert,
                             SqliteStatement commit)
    : connection_(std::move(connection)),
      begin_(std::move(begin)),
      upsert_(std::move(upsert)),
      commit_(std::move(commit)) {}

std::string PrefsDatabase::step(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  std::string error = code == SQLITE_DONE ? "" : sqlite3_errmsg(connection_.get());
  sqlite3_reset(statement);
  return error;
}

std::string PrefsDatabase::begin() { return step(begin_.get()); }

std::string PrefsDatabase::commit() { return step(commit_.get()); }

void PrefsDatabase::rollback() {
  // A failed write may already have ended the transaction; then there is nothing to undo.
  if (sqlite3_get_autocommit(connection_.get()) == 0)
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  // Give back what the log holds, so that the next try finds room if the disk has any.
  sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

std::string PrefsDatabase::save(std::string_view key, const PrefValue& value) {
  // Only values the game wrote are saved, and those are never odd.
  if (std::holds_alternative<OddValue>(value)) return "an odd value is never written back";
  sqlite3_stmt* statement = upsert_.get();
  // SQLITE_STATIC: the key and text are only read during the step below. An empty view may
  // have no data pointer, which SQLite would bind as NULL rather than as "".
  sqlite3_bind_text64(statement, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(statement, 2, *number);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  std::string error = step(statement);
  sqlite3_clear_bindings(statement);
  return error;
}

}  // namespace engine
