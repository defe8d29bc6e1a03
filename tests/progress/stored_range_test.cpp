// Whatever a file holds under "Stage" and "Apple", the game plays stage 1 to 100, keeps the
// balance within 0 to 2^31-1 on every change, and works out prices without overflowing. The
// sanitizer pass runs the same table and stops at the first undefined operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "../shop/ShopSteps.h"
#include "ProgressSteps.h"
#include "missions/Mission.h"
#include "screens/FillTimmer.h"
#include "screens/WinPanel.h"
#include "screens/skipLevel.h"

using engine::Prefs;

namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

// One state the file can hold at launch. `stage` and `apples` are stored as they are, while the
// used pair is what must come out of them: a stage brought into 1 to 100 and a balance not below
// 0. The actions work out their expectations from the used pair.
struct Stored {
  const char* name;
  std::int32_t stage;
  std::int32_t apples;
  int usedStage;            // the stage the game plays and prices with
  std::int32_t usedApples;  // the balance the game works with
};

// Each row puts one number out of range or at a limit and keeps the other ordinary: the stage rows
// hold 300 apples, the apple rows hold stage 7. 100 and 101 sit on either side of the upper limit
// and both play as 100.
const Stored kStored[] = {
    {"stage -5", -5, 300, 1, 300},          {"stage 0, as at the first start", 0, 300, 1, 300},
    {"stage 100", 100, 300, 100, 300},      {"stage 101", 101, 300, 100, 300},
    {"stage 2^31-1", kMost, 300, 100, 300}, {"stage -2^31", kLeast, 300, 1, 300},
    {"apples 2^31-1", 7, kMost, 7, kMost},  {"apples -5", 7, -5, 7, 0},
    {"apples -2^31", 7, kLeast, 7, 0},
};

// Callers widen the balance to 64 bits before adding, since 2^31-1 plus 100 has no 32-bit value.
// The sum 2147483747 is cut to 2147483647 here, and 300 - 1500 = -1200 becomes 0. Clamping comes
// before the cast, so the cast loses nothing.
std::int32_t saturated(std::int64_t balance) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(balance, 0, kMost));
}

// An action gets a game of its own, so the order of the table does not matter. A failed ASSERT or
// an early return inside `run` leaves only that action, and the loop goes on with the next one.
struct Action {
  const char* name;
  std::function<void(PlaySession&, const Stored&)> run;
};

const Action kActions[] = {
    {"the home screen and the prices",
     [](PlaySession& game, const Stored& s) {
       EXPECT_EQ(UIManager::Instance->Stage->text, "Level " + std::to_string(s.usedStage));
       EXPECT_EQ(calculation::Stage, s.usedStage);
       EXPECT_EQ(FillTimmer::price(), 2 * s.usedStage);
       // With 300 apples the offer closes itself as it opens, but the cost has to be worked out by
       // then: 15 at stage 1, 1500 at stage 100.
       game.object("Canvas/SkipOffer")->setActive(true);
       EXPECT_EQ(skipLevel::cost, 15 * s.usedStage);
       game.object("Canvas/SkipOffer")->setActive(false);
       // The stage pages unlock up to the stage in use (their first 48 buttons here).
       game.object("Canvas/LevelPanel")->setActive(true);
       // The picks straddle the limits in the table: 1 and 2 for a used stage of 1, 7 and 8 for 7,
       // while at 100 even 48 is open.
       for (int stage : {1, 2, 7, 8, 48}) {
         // Twelve buttons to a page, both parts counted from 1: stage 8 is page 1, slot 8, and
         // stage 48 is page 4, slot 12.
         const std::string page = std::to_string((stage - 1) / 12 + 1), slot = std::to_string((stage - 1) % 12 + 1);
         auto* button = game.object("Canvas/LevelPanel/Levelslider/" + page + "/Stage" + slot);
         ASSERT_NE(button, nullptr);
         EXPECT_EQ(button->getComponent<engine::ui::Button>()->isInteractable(), stage <= s.usedStage) << stage;
       }
       game.object("Canvas/LevelPanel")->setActive(false);
       game.play();
       EXPECT_EQ(textOf(game, "Canvas/Hud/PhaseIndicator/StageText"), std::to_string(s.usedStage));
       EXPECT_EQ(textOf(game, "Canvas/TopBar/AppleCount"), std::to_string(s.usedApples));
     }},
    {"completing the stage",
     [](PlaySession& game, const Stored& s) {
       finishStage(game, calculation::Stage);
       ASSERT_TRUE(game.manager().WinPanel->activeSelf());
       // Stage 100 has no successor, so it stays 100, and a star key for 101 would show that the
       // count ran past the end.
       const int unlocked = std::min(s.usedStage + 1, 100);
       EXPECT_EQ(Prefs::getInt("Stage"), unlocked);
       EXPECT_EQ(calculation::Stage, unlocked);
       EXPECT_TRUE(Prefs::hasKey("StageStar" + std::to_string(s.usedStage)));
       EXPECT_FALSE(Prefs::hasKey("StageStar101"));
       EXPECT_EQ(game.manager().WinPanel->getComponent<WinPanel>()->win, s.usedStage == 100 ? 2 : 1);
     }},
    {"collecting an apple",
     [](PlaySession& game, const Stored& s) {
       game.play();
       auto& holders = game.target().AppleStable;
       // The expected gain is exactly one apple, so the holder is chosen by its name and not by
       // its place in the list.
       auto single =
           std::find_if(holders.begin(), holders.end(), [](auto& holder) { return holder->name == "AppleHolder"; });
       ASSERT_NE(single, holders.end());
       throwThrough(game, **single);
       EXPECT_EQ(Prefs::getInt("Apple"), saturated(std::int64_t{s.usedApples} + 1));
     }},
    {"a failed throw and a paid continue",
     [](PlaySession& game, const Stored& s) {
       game.play();
       failAThrow(game);
       const int price = 2 * s.usedStage;
       // A balance of 0 cannot pay 14 at stage 7, so the game-over screen comes at once and there
       // is nothing to buy. At stage 100 the price is 200 and 300 apples leave 100.
       if (s.usedApples < price) {
         EXPECT_TRUE(game.manager().GameOverPanel->activeSelf());
         return;
       }
       ASSERT_TRUE(game.manager().FillTimmer->activeSelf());
       pressAt(game, "Canvas/FillTimmer/Card/BuyPanel/Buy");
       EXPECT_EQ(Prefs::getInt("Apple"), s.usedApples - price);
     }},
    {"a skip, even one the balance does not cover",
     [](PlaySession& game, const Stored& s) {
       game.object("Canvas/SkipOffer")->setActive(true);
       // Called directly because the offer does not stay open with 100 apples or more, and the
       // case wants the charge at any balance. Stage 100 with 300 apples owes 1500 and must end at
       // 0, not below.
       skipLevel::Instance->OnSkip();
       game.harness().frames(2);
       EXPECT_EQ(Prefs::getInt("Stage"), std::min(s.usedStage + 1, 100));
       EXPECT_EQ(Prefs::getInt("Apple"), saturated(std::int64_t{s.usedApples} - 15 * s.usedStage));
     }},
    {"buying a knife",
     [](PlaySession& game, const Stored& s) {
       const LockedTile lock = lockedTiles(game).front();
       openShop(game);
       pressAt(game, lock.overlay);
       if (s.usedApples < lock.price) {
         EXPECT_FALSE(shown(game, kBuyControl));
         return;
       }
       pressAt(game, kBuyControl);
       EXPECT_TRUE(Prefs::hasKey(lock.key));
       EXPECT_EQ(Prefs::getInt("Apple"), s.usedApples - lock.price);
     }},
    {"a mission reward",
     [](PlaySession& game, const Stored& s) {
       Prefs::setInt("Event", 2);
       Mission::AdwatchDone = true;
       game.harness().frames(1);
       EXPECT_EQ(Prefs::getInt("Event"), 3);
       EXPECT_EQ(Prefs::getInt("Apple"), saturated(std::int64_t{s.usedApples} + 100));
     }},
    {"a social reward",
     [](PlaySession& game, const Stored& s) {
       pressAt(game, "Canvas/MenuPanel/EarnApples");
       pressAt(game, "Canvas/EarnPanel/Card/Facebook/Follow");
       EXPECT_EQ(Prefs::getInt("Apple"), saturated(std::int64_t{s.usedApples} + 50));
     }},
};

}  // namespace

TEST(StoredNumbers, StayInRangeForEveryActionOnEveryStoredValue) {
  for (const Stored& s : kStored) {
    for (const Action& action : kActions) {
      SCOPED_TRACE(std::string(s.name) + ", " + action.name);
      // Declared before the game so that it is destroyed after it.
      testing_support::TempFolder folder;
      auto game = launchWith(folder.path(), playedBefore(s.stage, s.apples));
      action.run(*game, s);
      const std::int32_t stage = Prefs::getInt("Stage");
      // An odd stage may stay in the file untouched, such as -5 after an action that does not
      // write the stage. Only a value that differs from the stored one must be in range.
      if (stage != s.stage) {
        EXPECT_TRUE(stage >= 1 && stage <= 100) << "a written stage is one the game has";
      }
    }
  }
}
