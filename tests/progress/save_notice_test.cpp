// The disk fills up during play and then has room again: play goes on, the player sees that
// progress is not being saved while it is not, the log says so once each way, and everything
// the game holds reaches the file. The full disk is a child's file-size limit, so the test
// program keeps its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <variant>

#include "ProgressSteps.h"
#include "engine/core/Log.h"
#include "support/ChildProcess.h"
#include "support/SqliteFile.h"
#include "support/StoreProbe.h"

using engine::Prefs;
using testing_support::ChildProcess;

namespace {

constexpr const char* kNotice = "Canvas/SaveNotice/Pill";

void setFileSizeLimit(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// A knife through the rim apple `holder`, alone on the target: it adds to the stored balance
// and the overall score.
void throwThroughApple(PlaySession& game, std::size_t holder) {
  throwThrough(game, *game.target().AppleStable.at(holder));
  game.steps(2);
}

std::string valueText(const engine::PrefValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

}  // namespace

TEST(SaveNotice, ShowsWhileTheDiskIsFullAndEverythingLandsOnceThereIsRoom) {
  testing_support::TempFolder folder;
  storeBeforeStart(folder.path(), {{"LanguageIndex", 1}});  // French, to see the caption follow
  const std::string file = folder.file(engine::PreferenceStore::kFileName);

  ChildProcess child([&](ChildProcess& self) {
    int failures = 0;
    auto check = [&](bool holds, const std::string& what) {
      if (!holds) self.report(what), ++failures;
    };
    PlaySession game(folder.path(), 1);
    game.play();
    check(!game.object(kNotice)->activeInHierarchy(), "the notice shows while saves work");
    throwThroughApple(game, 0);

    signal(SIGXFSZ, SIG_IGN);
    setFileSizeLimit(1);
    throwThroughApple(game, 1);
    throwThroughApple(game, 2);
    game.harness().frames(1);
    check(Prefs::savingFails(), "saves did not fail on the full disk");
    check(game.object(kNotice)->activeInHierarchy(), "no notice while saves fail");
    check(textOf(game, std::string(kNotice) + "/Caption") == "La progression n'est pas enregistrée",
          "the caption reads \"" + textOf(game, std::string(kNotice) + "/Caption") + "\"");

    setFileSizeLimit(RLIM_INFINITY);
    throwThroughApple(game, 3);
    game.harness().frames(1);
    check(!Prefs::savingFails(), "saves still fail once there is room");
    check(!game.object(kNotice)->activeInHierarchy(), "the notice stays once saves work again");

    const auto saved = testing_support::storedValues(file);
    for (const auto& [key, value] : engine::PreferenceStoreProbe::values(*Prefs::installed())) {
      auto found = saved.find(key);
      check(found != saved.end() && found->second == valueText(value),
            key + " holds " + valueText(value) + " in the game and " +
                (found == saved.end() ? "nothing" : found->second) + " on disk");
    }
    const int lines = engine::Log::count(engine::Log::Level::Warning, "preferences");
    check(lines == 2, std::to_string(lines) + " lines about saving, not 2");
    check(engine::Log::count(engine::Log::Level::Error, "") == 0, "an error line");
    return failures == 0 ? 0 : 1;
  });
  const int status = child.wait();
  ASSERT_TRUE(WIFEXITED(status)) << child.reported();
  EXPECT_EQ(WEXITSTATUS(status), 0) << child.reported();
}
