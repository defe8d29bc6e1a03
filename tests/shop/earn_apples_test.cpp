/*
 * Checks that following a page from the earn-apples panel opens its link, pays its apples a single
 * time and leaves the row marked as claimed. A table of rewards drives both tests, which press
 * controls by scene path and then read the stored balance, the stored keys and the links the
 * platform recorded. The first test claims the rows in turn within one session, while the second
 * starts afresh for each row and restarts the game on the same data folder.
 */
#include "ShopSteps.h"
#include "engine/platform/Platform.h"
#include "services/Settings.h"

using engine::Prefs;

namespace {

constexpr const char* kPanel = "Canvas/EarnPanel";

// `link` is a pointer to member, so the expected address is read from the current settings while
// the test runs.
struct Reward {
  std::string row;
  const char* key;
  int apples;
  std::string Settings::*link;
};
const std::vector<Reward> kRewards = {
    {"Facebook", "Fackbook", 50, &Settings::facebookLink},
    {"Instagram", "Inst", 70, &Settings::instagramLink},
    {"YouTube", "Youtube", 80, &Settings::youtubeLink},
};

std::string follow(const Reward& reward) { return std::string(kPanel) + "/Card/" + reward.row + "/Follow"; }
std::string claimed(const Reward& reward) { return std::string(kPanel) + "/Card/" + reward.row + "/Claimed"; }

void openPanel(PlaySession& game) { pressAt(game, "Canvas/MenuPanel/EarnApples"); }

void closePanel(PlaySession& game) { pressAt(game, std::string(kPanel) + "/Card/Close"); }

}  // namespace

TEST(EarnApples, EachPagePaysOnceAndLeavesTheOthersToClaim) {
  PlaySession game;
  openPanel(game);
  for (const Reward& reward : kRewards) EXPECT_FALSE(shown(game, claimed(reward))) << reward.row;

  int balance = Prefs::getInt("Apple");
  for (size_t i = 0; i < kRewards.size(); ++i) {
    const Reward& reward = kRewards[i];
    pressAt(game, follow(reward));
    balance += reward.apples;
    EXPECT_EQ(Prefs::getInt("Apple"), balance) << reward.row;
    EXPECT_TRUE(Prefs::hasKey(reward.key)) << reward.row;
    // The key's presence marks the claim and its stored value is 0, so the two are checked
    // separately.
    EXPECT_EQ(Prefs::getInt(reward.key), 0) << reward.row;
    EXPECT_TRUE(shown(game, claimed(reward))) << reward.row << ": claimed at once";
    // Fatal, because back() below needs a non-empty list.
    ASSERT_EQ(engine::Platform::records().links.size(), i + 1);
    EXPECT_EQ(engine::Platform::records().links.back(), Settings::current().*reward.link);
    EXPECT_TRUE(engine::Platform::records().links.back().starts_with("https://"));
    for (size_t later = i + 1; later < kRewards.size(); ++later)
      EXPECT_FALSE(shown(game, claimed(kRewards[later]))) << kRewards[later].row << " after " << reward.row;

    pressAt(game, follow(reward));
    EXPECT_EQ(Prefs::getInt("Apple"), balance) << reward.row << " pays only once";
    EXPECT_EQ(engine::Platform::records().links.size(), i + 1);
  }
}

TEST(EarnApples, AClaimShowsEachTimeThePanelOpensAndAfterARestart) {
  for (const Reward& reward : kRewards) {
    PlaySession game;
    openPanel(game);
    pressAt(game, follow(reward));
    closePanel(game);
    openPanel(game);
    EXPECT_TRUE(shown(game, claimed(reward))) << reward.row;

    game.harness().stop();
    // stop() ends only the application; `game` still owns the data folder, so it has to outlive
    // `again`.
    PlaySession again(game.harness().dataDir(), 1);
    openPanel(again);
    for (const Reward& other : kRewards)
      EXPECT_EQ(shown(again, claimed(other)), other.row == reward.row) << reward.row << " claimed, " << other.row;
    // A new store starts with 20 apples, so the Instagram row ends at 20 + 70 = 90.
    EXPECT_EQ(Prefs::getInt("Apple"), 20 + reward.apples);
  }
}
