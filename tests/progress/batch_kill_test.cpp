// A purchase, a stage completion, a mission claim, a paid continue and a paid skip each change
// several keys, and each reaches the file whole or not at all: a child is killed before every
// row those changes write, and the file it leaves holds either all of them or none.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "../shop/ShopSteps.h"
#include "ProgressSteps.h"
#include "missions/Mission.h"
#include "screens/skipLevel.h"
#include "support/ChildProcess.h"
#include "support/SqliteFile.h"
#include "support/StoreProbe.h"

using engine::Prefs;
using testing_support::ChildProcess;
using testing_support::storedValues;

namespace {

using Values = std::map<std::string, std::string>;

struct Change {
  const char* name;
  std::map<std::string, std::int32_t> stored;
  std::function<void(PlaySession&)> reach;  // up to the moment before the change
  std::function<void(PlaySession&)> make;
  std::vector<std::string> keys;  // what the change must write, at least
};

const Change kChanges[] = {
    {"a purchase",
     playedBefore(3, 5000),
     [](PlaySession& game) {
       openShop(game);
       pressAt(game, lockedTiles(game).front().overlay);
     },
     [](PlaySession& game) { pressAt(game, kBuyControl); },
     {"Apple", "currentKnife"}},
    {"completing the last stage",
     playedBefore(99, 50),
     [](PlaySession& game) {
       calculation::Stage = 100;
       calculation::Phase = 3;
       calculation::Playing = true;
       game.play();
       clearTarget(game);
       throwWholePhase(game);
     },
     [](PlaySession& game) { game.harness().seconds(1.3f); },
     {"Stage", "StageStar100", "Score"}},
    {"a mission claim",
     playedBefore(4, 50),
     [](PlaySession&) { Prefs::setInt("Event", 2); },
     [](PlaySession& game) {
       Mission::AdwatchDone = true;
       game.harness().frames(1);
     },
     {"Apple", "Event"}},
    {"a paid continue",
     playedBefore(5, 300),
     [](PlaySession& game) {
       calculation::Stage = 5;
       game.play();
       failAThrow(game);
     },
     [](PlaySession& game) { pressAt(game, "Canvas/FillTimmer/Card/BuyPanel/Buy"); },
     {"Apple"}},
    {"a paid skip",
     playedBefore(6, 99),
     [](PlaySession& game) { game.object("Canvas/SkipOffer")->setActive(true); },
     [](PlaySession&) { skipLevel::Instance->OnSkip(); },
     {"Apple", "Stage"}},
};

std::string asText(const Values& values) {
  std::string text;
  for (const auto& [key, value] : values) text += key + "=" + value + "\n";
  return text;
}

struct Outcome {
  Values before;  // the file just before the change, as the child saw it
  Values after;   // the file the child left behind
  int rows = 0;   // rows the child wrote for the change before it was killed or done
};

// Runs the change in a child on a fresh folder, killing it before row `killAtRow` (never: -1).
Outcome run(const Change& change, int killAtRow) {
  testing_support::TempFolder folder;
  storeBeforeStart(folder.path(), change.stored);
  const std::string file = folder.file(engine::PreferenceStore::kFileName);
  ChildProcess child([&](ChildProcess& self) {
    PlaySession game(folder.path(), 1);
    change.reach(game);
    game.harness().frames(1);
    self.report(asText(storedValues(file)) + "--");
    int row = 0;
    engine::PreferenceStoreProbe::beforeEachRow(*Prefs::installed(), [&](std::string_view) {
      if (row == killAtRow) raise(SIGKILL);
      self.report("row");
      ++row;
    });
    change.make(game);
    raise(SIGKILL);
    return 1;
  });
  child.wait();
  Outcome outcome;
  std::istringstream lines(child.reported());
  bool inSnapshot = true;
  for (std::string line; std::getline(lines, line);) {
    if (line == "--") {
      inSnapshot = false;
    } else if (inSnapshot && !line.empty()) {
      outcome.before[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    } else if (line == "row") {
      ++outcome.rows;
    }
  }
  outcome.after = storedValues(file);
  return outcome;
}

}  // namespace

TEST(WholeChanges, AKillAtAnyRowLeavesAllOrNothingOfTheChange) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    Outcome whole = run(change, -1);
    ASSERT_FALSE(whole.before.empty());
    for (const std::string& key : change.keys)
      EXPECT_NE(whole.after[key], whole.before[key]) << key << " is part of the change";
    ASSERT_GE(whole.rows, static_cast<int>(change.keys.size()));

    for (int row = 0; row < whole.rows; ++row) {
      SCOPED_TRACE("killed before row " + std::to_string(row));
      const Outcome cut = run(change, row);
      EXPECT_EQ(asText(cut.after), asText(cut.before)) << "a change cut short leaves nothing of itself";
    }
  }
}
