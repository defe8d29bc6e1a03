// The preference store's costs the game feels: a committed write, a batch of five writes
// committed together (a purchase or a stage completion), and a read from memory, made on the
// store and through the Prefs calls the game code uses. The floor beside them is one row
// committed by SQLite alone, on a file set up the way the store sets up its own.
// Targets: a single write at most 200 us, a batch of five at most 300 us (medians), a cached
// read at most 100 ns.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"

namespace {

// A store in a fresh temporary folder, removed with the folder afterwards.
class TemporaryStore {
 public:
  TemporaryStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvelo-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    engine::OpenedPreferenceStore opened = engine::PreferenceStore::open(folder_);
    store_ = std::move(opened.store);
    error_ = opened.error;
  }
  ~TemporaryStore() {
    store_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  TemporaryStore(const TemporaryStore&) = delete;
  TemporaryStore& operator=(const TemporaryStore&) = delete;

  engine::PreferenceStore* store() const { return store_.get(); }
  const std::string& error() const { return error_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
  std::string error_;
};

std::vector<std::string> gameKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("Level" + std::to_string(i) + "BestScore");
  return keys;
}

void BM_PreferenceStoreSetInt(benchmark::State& state) {
  TemporaryStore temporary;
  if (temporary.store() == nullptr) return state.SkipWithError(temporary.error().c_str());
  const std::vector<std::string> keys = gameKeys(64);
  std::int32_t value = 0;
  for (auto _ : state) {
    temporary.store()->setInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
    ++value;
  }
}
BENCHMARK(BM_PreferenceStoreSetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreferenceStoreBatchOfFive(benchmark::State& state) {
  TemporaryStore temporary;
  if (temporary.store() == nullptr) return state.SkipWithError(temporary.error().c_str());
  engine::PreferenceStore& store = *temporary.store();
  const std::vector<std::string> keys = gameKeys(5);
  std::int32_t value = 0;
  for (auto _ : state) {
    engine::PreferenceStore::Batch batch(store);
    store.setInt(keys[0], 0);
    store.setInt(keys[1], value);
    store.setString(keys[2], "Knife_" + std::to_string(value % 16));
    store.setInt(keys[3], value + 1);
    store.setInt(keys[4], value % 3);
    ++value;
  }
}
BENCHMARK(BM_PreferenceStoreBatchOfFive)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor: one upsert committed by SQLite on its own, in WAL mode with synchronous NORMAL.
void BM_SqliteCommitFloor(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvelo-sqlite-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return state.SkipWithError("no temporary folder");
  const std::filesystem::path folder = pattern;
  sqlite3* connection = nullptr;
  sqlite3_open((folder / "floor.sqlite3").c_str(), &connection);
  sqlite3_exec(connection,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
               "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, value ANY NOT NULL) STRICT, WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(connection,
                     "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                     "excluded.value",
                     -1, &upsert, nullptr);
  const std::vector<std::string> keys = gameKeys(64);
  int value = 0;
  for (auto _ : state) {
    const std::string& key = keys[static_cast<std::size_t>(value) % keys.size()];
    sqlite3_bind_text(upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, value++);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(connection));
    sqlite3_reset(upsert);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(connection);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SqliteCommitFloor)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreferenceStoreGetInt(benchmark::State& state) {
  TemporaryStore temporary;
  if (temporary.store() == nullptr) return state.SkipWithError(temporary.error().c_str());
  const std::vector<std::string> keys = gameKeys(64);
  for (std::size_t i = 0; i < keys.size(); ++i) temporary.store()->setInt(keys[i], static_cast<std::int32_t>(i));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(temporary.store()->getInt(keys[next]));
    next = (next + 1) % keys.size();
  }
}
BENCHMARK(BM_PreferenceStoreGetInt);

void BM_PrefsGetInt(benchmark::State& state) {
  TemporaryStore temporary;
  if (temporary.store() == nullptr) return state.SkipWithError(temporary.error().c_str());
  temporary.store()->setInt("Apple", 12);
  engine::Prefs::install(temporary.store());
  for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::getInt("Apple"));
  engine::Prefs::uninstall();
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
