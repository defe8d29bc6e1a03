// The preference store's costs the game feels: a committed write, and a read from memory, made
// on the store and through the Prefs calls the game code uses.
#include <benchmark/benchmark.h>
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
