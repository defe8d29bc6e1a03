// Every input kept in a fuzz target's corpus, run once through its reader in the normal build:
// what the fuzzer once found stays found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "targets/FuzzChecks.h"
#include "targets/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

using Target = int (*)(const std::uint8_t*, std::size_t);

// Feeds each regular file in the named corpus folder to the target once. Paths are sorted because
// directory iteration promises no order, and a fixed order keeps runs comparable.
void replayCorpus(const std::string& name, Target target) {
  const fs::path folder = fs::path(TARVELO_SOURCE_DIR) / "fuzz" / "corpus" / name;
  std::vector<fs::path> inputs;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  // Without this check a folder with no files would pass, having tested nothing.
  ASSERT_GE(inputs.size(), 5u) << "the corpus " << folder << " is (nearly) empty";
  std::string current;
  // The handler holds a reference to the current name, so a violation is reported under whichever
  // file was set just before the target ran.
  fuzzing::violation() = [&current](const std::string& what) { ADD_FAILURE() << current << ": " << what; };
  for (const fs::path& input : inputs) {
    current = input.filename().string();
    std::ifstream stream(input, std::ios::binary);
    // The stream is opened in binary mode so that the target gets the file's exact bytes.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), {});
    target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}

}  // namespace

TEST(FuzzCorpus, SettingsReader) { replayCorpus("settings_reader", fuzzing::settingsReader); }
TEST(FuzzCorpus, UpdateAnswer) { replayCorpus("update_answer", fuzzing::updateAnswer); }
TEST(FuzzCorpus, StoreValues) { replayCorpus("store_values", fuzzing::storeValues); }
