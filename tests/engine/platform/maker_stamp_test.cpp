// A cache's maker key comes from its stamp while everything the stamp names is as it was, and is
// found afresh (which opens the maker's libraries) as soon as anything of it changed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/platform/MakerStamp.h"
#include "support/TempFolder.h"

using engine::MakerInputs;
using engine::MakerKey;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

constexpr const char* kVariable = "TARVELO_TEST_MAKER_SETTING";

// A maker whose inputs the test can change. Its count shows whether a key came from the stamp or
// from asking again.
struct Maker {
  MakerInputs inputs;
  int asked = 0;  // how often the inputs were found afresh

  // Each call gives a new MakerKey, as a new run of the program would have. The callback holds
  // this, so the Maker must outlive the key.
  MakerKey key(const fs::path& stamp) {
    return MakerKey(stamp, [this]() -> std::optional<MakerInputs> {
      ++asked;
      return inputs;
    });
  }
};

}  // namespace

TEST(MakerKey, HoldsWhileWhatItNamesIsUnchangedAndIsFoundAfreshOnceAnythingChanged) {
  struct Change {
    const char* what;
    std::function<void(const TempFolder&, MakerInputs&)> make;
    bool sameMaker = false;  // only the stamp changed: the entries' key stays
  };
  const Change changes[] = {
      {"the library file written again",
       [](const TempFolder& folder, MakerInputs&) {
         std::ofstream(folder.file("library.so"), std::ios::app) << "patched";
       }},
      {"only its time changed",
       [](const TempFolder& folder, MakerInputs&) {
         // The contents stay the same and the time moves back an hour, so a file that looks older
         // must count as changed too.
         fs::last_write_time(folder.file("library.so"), fs::last_write_time(folder.file("library.so")) - std::chrono::hours(1));
       }},
      {"a font folder made", [](const TempFolder& folder, MakerInputs&) { fs::create_directory(folder.file("fonts")); }},
      {"the variable set", [](const TempFolder&, MakerInputs&) { setenv(kVariable, "other", 1); }},
      {"the stamp damaged",
       [](const TempFolder& folder, MakerInputs&) { std::ofstream(folder.file("maker.stamp"), std::ios::app) << "x"; }, true},
      {"the stamp cut short",
       [](const TempFolder& folder, MakerInputs&) { fs::resize_file(folder.file("maker.stamp"), 20); }, true},
      {"the stamp cut at the end of a line",
       [](const TempFolder& folder, MakerInputs&) {
         std::ifstream in(folder.file("maker.stamp"));
         const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
         // Cuts off the last line that begins with "file " but keeps the line break before it, so
         // only whole lines remain. With "a\nfile x\n" the match is at 1 and the size becomes 2,
         // which leaves "a\n". The loss can then be noticed only by what is absent.
         fs::resize_file(folder.file("maker.stamp"), text.rfind("\nfile ") + 1);
       },
       true},
      {"the stamp gone", [](const TempFolder& folder, MakerInputs&) { fs::remove(folder.file("maker.stamp")); }, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // The case that sets the variable leaves it set; without this the next case would start from a
    // different environment.
    unsetenv(kVariable);
    TempFolder folder;
    std::ofstream(folder.file("library.so")) << "the library";
    // The fonts folder is named although it does not exist yet, so its absence is part of what the
    // stamp vouches for and making it is a change.
    Maker maker{{"maker 1", {kVariable}, {folder.file("library.so"), folder.file("fonts")}}};
    const fs::path stamp = folder.file("maker.stamp");
    const std::optional<std::uint64_t> first = maker.key(stamp).get();
    ASSERT_TRUE(first);
    ASSERT_EQ(maker.asked, 1) << "no stamp yet";
    EXPECT_EQ(maker.key(stamp).get(), first) << "the next run trusts the stamp";
    EXPECT_EQ(maker.asked, 1) << "without finding the inputs again";

    change.make(folder, maker.inputs);
    // Kept in a variable because get() is called on it twice: the second call must answer without
    // asking the maker again.
    MakerKey changed = maker.key(stamp);
    const std::optional<std::uint64_t> afresh = changed.get();
    EXPECT_EQ(maker.asked, 2) << "the inputs are found afresh";
    ASSERT_TRUE(afresh);
    // Damage to the stamp costs a new look at the inputs, but those are unchanged, so the key must
    // come out equal. A change to the library, the folder or the variable must give another key.
    EXPECT_EQ(afresh == first, change.sameMaker) << "entries made before are stale unless only the stamp changed";
    EXPECT_EQ(changed.get(), afresh) << "once a run";
    EXPECT_EQ(maker.asked, 2);
    EXPECT_EQ(maker.key(stamp).get(), afresh) << "the rewritten stamp holds for the next run";
    EXPECT_EQ(maker.asked, 2);
  }
  unsetenv(kVariable);
}

TEST(MakerKey, AMakerThatCannotBeHadGivesNoKeyAndWritesNoStamp) {
  TempFolder folder;
  const fs::path stamp = folder.file("maker.stamp");
  MakerKey missing(stamp, [] { return std::optional<MakerInputs>(); });
  EXPECT_FALSE(missing.get());
  EXPECT_FALSE(fs::exists(stamp));
  // A stamp folder that cannot be made still gives the key: only the next run pays again.
  std::ofstream(folder.file("plain-file")) << "in the way";
  // The parent of this stamp is a plain file, so no folder can be made there.
  MakerKey unwritable(fs::path(folder.file("plain-file")) / "maker.stamp",
                      [] { return std::optional<MakerInputs>(MakerInputs{"maker 1", {}, {}}); });
  EXPECT_TRUE(unwritable.get());
}
