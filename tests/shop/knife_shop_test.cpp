/*
 * Plays through the knife shop on the real scene: which knives are locked, what an offer and a
 * purchase do to the balance, and which knife ends up chosen and thrown. Tests take keys and
 * prices from the laid-out tiles, set the "Apple" balance relative to them and press the same
 * controls a player would. A press on a lock overlay makes the offer, and a press on the buy
 * control pays for it, stores the unlock key and chooses the knife. Outcomes are read from the
 * stored preferences and from what is active in the hierarchy, in two tests also after the scene
 * or the game has loaded again.
 */
#include <algorithm>
#include <set>

#include "ShopSteps.h"
#include "screens/WinPanel.h"

using engine::Prefs;

namespace {

// The tiles without a lock overlay that the tests choose from; the first is the knife a new store
// starts with.
const std::vector<std::string> kFreeKnives = {"Knife_13", "Knife_2", "Knife_11"};

// Every fixed key of the store; an unlock key equal to one of them would unlock on its writes.
const std::set<std::string> kFixedKeys = {
    "Apple", "FirstTime", "Stage", "Score", "overallscore", "currentKnife", "Event",   "AIM",     "WAR",
    "WOW",   "Ball",      "mute",  "Vabmute", "LanguageIndex", "BackIndex", "Fackbook", "Inst", "Youtube",
    "RatePanelshow", "isLogin"};

// Collects the names of the overlays the win panel holds for unlocking. An overlay's name is its
// unlock key, so the set compares directly with the keys read from the shop, whatever the order.
std::set<std::string> unlockList(PlaySession& game) {
  std::set<std::string> names;
  for (auto& overlay : game.manager().WinPanel->getComponent<WinPanel>()->KnifeToBeUnlocked)
    names.insert(overlay->name);
  return names;
}

}  // namespace

TEST(KnifeShop, AFreshStoreLocksThePricedKnivesAndLeavesTheFreeOnesToChoose) {
  PlaySession game;
  openShop(game);
  engine::GameObject& grid = *game.object(std::string(kShop) + "/Grid");
  // Fatal on a mismatch, because the loop below indexes the knife list by the grid's child index.
  ASSERT_EQ(grid.childCount(), UIManager::Instance->Knife.size());
  for (size_t i = 0; i < grid.childCount(); ++i) EXPECT_EQ(grid.child(i).name, UIManager::Instance->Knife[i]);

  std::vector<LockedTile> locks = lockedTiles(game);
  ASSERT_GE(locks.size(), 8u);
  std::set<std::string> keys;
  for (const LockedTile& lock : locks) {
    EXPECT_TRUE(shown(game, lock.overlay)) << lock.knife;
    // insert() reports false in `second` when the key is already there, which would mean that one
    // purchase unlocks two knives.
    EXPECT_TRUE(keys.insert(lock.key).second) << lock.key << " names two overlays";
    EXPECT_FALSE(kFixedKeys.count(lock.key)) << lock.key;
    EXPECT_FALSE(Prefs::hasKey(lock.key)) << lock.key;
    EXPECT_TRUE(std::none_of(kFreeKnives.begin(), kFreeKnives.end(), [&](auto& k) { return k == lock.knife; }));
  }
  EXPECT_EQ(unlockList(game), keys) << "the last stage unlocks exactly the shop's locked knives";

  expectChosen("Knife_13");
  EXPECT_TRUE(shown(game, tilePath("Knife_13") + "/Frame"));
  // Knife_13 is chosen at the start, so it comes last: that way each of the three presses has to
  // change the choice, and the frame has to come back to a tile it had left.
  for (const char* knife : {"Knife_2", "Knife_11", "Knife_13"}) {
    pressAt(game, tilePath(knife));
    expectChosen(knife);
  }
  EXPECT_TRUE(shown(game, tilePath("Knife_13") + "/Frame"));
  EXPECT_FALSE(shown(game, tilePath("Knife_11") + "/Frame"));
}

TEST(KnifeShop, BuyingAtExactlyThePriceUnlocksAndChoosesTheKnifeForGood) {
  PlaySession game;
  const LockedTile lock = lockedTiles(game).front();
  // Set before the offer is pressed, so that the purchase has to bring the balance to exactly 0.
  Prefs::setInt("Apple", lock.price);
  openShop(game);
  EXPECT_FALSE(shown(game, kBuyControl));
  pressAt(game, lock.overlay);
  ASSERT_TRUE(shown(game, kBuyControl));
  EXPECT_EQ(textOf(game, std::string(kBuyControl) + "/Price"), std::to_string(lock.price));

  pressAt(game, kBuyControl);
  EXPECT_EQ(Prefs::getInt("Apple"), 0);
  EXPECT_TRUE(Prefs::hasKey(lock.key));
  // As with the claimed rewards, the key's presence counts and the value stored under it is 0.
  EXPECT_EQ(Prefs::getInt(lock.key), 0);
  EXPECT_FALSE(shown(game, lock.overlay));
  EXPECT_TRUE(shown(game, std::string(kShop) + "/BuyParticles"));
  expectChosen(lock.knife);
  // pressAt has already run one frame since the purchase. With these 30 frames the control has
  // been up for about 0.52 s, and the 9 frames of the next wait bring it to about 0.67 s, so the
  // two checks lie on either side of 0.6 s.
  game.harness().seconds(0.5f);
  EXPECT_TRUE(shown(game, kBuyControl)) << "the buy control lingers for 0.6 s";
  game.harness().seconds(0.15f);
  EXPECT_FALSE(shown(game, kBuyControl));

  game.harness().stop();
  // The restart reads the same folder, so the unlock, the choice and the spent balance must all
  // come from the store and not from memory.
  PlaySession again(game.harness().dataDir(), 1);
  openShop(again);
  EXPECT_FALSE(shown(again, lock.overlay)) << "the overlay hides itself once its key is stored";
  expectChosen(lock.knife);
  EXPECT_EQ(Prefs::getInt("Apple"), 0);
}

TEST(KnifeShop, OnlyAnAffordableOfferShowsTheBuyControl) {
  // One apple short, the exact price and one apple over: the buy control must appear from the
  // exact price on.
  for (int surplus : {-1, 0, 1}) {
    PlaySession game;
    const LockedTile lock = lockedTiles(game).front();
    Prefs::setInt("Apple", lock.price + surplus);
    openShop(game);
    pressAt(game, lock.overlay);
    EXPECT_EQ(shown(game, kBuyControl), surplus >= 0) << surplus;
    EXPECT_EQ(Prefs::getInt("Apple"), lock.price + surplus) << "an offer costs nothing";
  }
}

TEST(KnifeShop, AnOfferBeyondTheBalanceWithdrawsTheOneBefore) {
  PlaySession game;
  // The vector is kept in a local because `cheap` and `dear` are references into it.
  std::vector<LockedTile> locks = lockedTiles(game);
  const LockedTile& cheap = locks.front();
  const LockedTile& dear = locks.back();
  // The case needs a balance that covers the first tile and not the last, so it stops here if the
  // layout no longer prices them that way.
  ASSERT_LT(cheap.price, dear.price);
  Prefs::setInt("Apple", cheap.price);
  openShop(game);
  pressAt(game, cheap.overlay);
  ASSERT_TRUE(shown(game, kBuyControl));
  pressAt(game, dear.overlay);
  EXPECT_FALSE(shown(game, kBuyControl));
  EXPECT_EQ(Prefs::getInt("Apple"), cheap.price);
  EXPECT_FALSE(Prefs::hasKey(cheap.key));
  EXPECT_FALSE(Prefs::hasKey(dear.key));
  expectChosen("Knife_13");
}

TEST(KnifeShop, ChoosingAKnifeWithdrawsTheOffer) {
  PlaySession game;
  const LockedTile lock = lockedTiles(game).front();
  Prefs::setInt("Apple", 1000);
  openShop(game);
  pressAt(game, lock.overlay);
  ASSERT_TRUE(shown(game, kBuyControl));
  pressAt(game, tilePath("Knife_2"));
  EXPECT_FALSE(shown(game, kBuyControl));
  expectChosen("Knife_2");
  EXPECT_EQ(Prefs::getInt("Apple"), 1000);
  EXPECT_FALSE(Prefs::hasKey(lock.key));
}

TEST(KnifeShop, ASecondPressWhileTheBuyControlLingersChargesNothing) {
  PlaySession game;
  const LockedTile lock = lockedTiles(game).front();
  // Enough for two purchases, so a second charge could not be refused for lack of apples: it would
  // leave 0 instead of one price.
  Prefs::setInt("Apple", 2 * lock.price);
  openShop(game);
  pressAt(game, lock.overlay);
  pressAt(game, kBuyControl);
  // pressAt requires its element to be active, so this press also depends on the control still
  // being up after the purchase.
  pressAt(game, kBuyControl);
  EXPECT_EQ(Prefs::getInt("Apple"), lock.price);
}

TEST(KnifeShop, TheLastStageUnlocksEveryKnifeFromTheNextLoadOn) {
  PlaySession game;
  // Stored as well as passed to finishStage, which sets only the stage held in memory.
  Prefs::setInt("Stage", 100);
  finishStage(game, 100);
  // The promotion panel opens with the results from stored stage 4 on and has to go before the win
  // panel's Home control is pressed.
  dismissPromotion(game);
  pressAt(game, "Canvas/WinPanel/Card/Home");
  game.harness().frames(2);

  openShop(game);
  // Read again after the load. The tiles are found by their LockedButton component and not by
  // visibility, so hidden overlays are still listed.
  std::vector<LockedTile> locks = lockedTiles(game);
  for (const LockedTile& lock : locks) EXPECT_FALSE(shown(game, lock.overlay)) << lock.knife;
  pressAt(game, tilePath(locks.back().knife));
  expectChosen(locks.back().knife);
  EXPECT_FALSE(shown(game, kBuyControl));
}

TEST(KnifeShop, TheChosenKnifeIsTheOneThrown) {
  PlaySession game;
  openShop(game);
  pressAt(game, tilePath("Knife_11"));
  pressAt(game, std::string(kShop) + "/Close");
  EXPECT_FALSE(shown(game, kShop));
  pressAt(game, "Canvas/MenuPanel/Play");
  game.harness().seconds(0.25f);
  EXPECT_EQ(UIManager::Instance->MainKnife->sprite, "Knife_11");
  // Taken before the throw, because readyKnife() returns whichever knife Movement holds at the
  // moment of the call.
  Knife* ready = game.readyKnife();
  ASSERT_NE(ready, nullptr);
  engine::Ref<engine::GameObject> thrown(ready->gameObject());
  EXPECT_NE(thrown.get(), game.manager().Knife.get()) << "the ready knife is a clone of the template";
  game.freezeTarget();
  throwKnife(game);
  // The reference is checked again after the flight, before the sprite is read through it.
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->getComponent<engine::SpriteRenderer>()->sprite, "Knife_11");
}

TEST(KnifeShop, TheBackKeyClosesAndReopensTheShop) {
  PlaySession game;
  openShop(game);
  // The shop is open to begin with, so the first press closes it, the second opens it again and
  // the third closes it.
  for (bool open : {false, true, false}) {
    game.harness().pressKey(engine::Key::Back);
    game.harness().frames(1);
    EXPECT_EQ(shown(game, kShop), open);
    EXPECT_FALSE(shown(game, "Canvas/QuitPanel")) << "the shop takes the back key over";
  }
}

TEST(KnifeShop, AKnifeBeyondTheBalanceSaysNotEnoughApplesForAMomentAndChangesNothing) {
  const std::string notice = std::string(kShop) + "/NotEnoughApples";
  // One apple short must bring up the notice and no buy control; the exact price must do the
  // reverse.
  for (int surplus : {-1, 0}) {
    SCOPED_TRACE(surplus);
    PlaySession game;
    const LockedTile lock = lockedTiles(game).front();
    Prefs::setInt("Apple", lock.price + surplus);
    openShop(game);
    pressAt(game, lock.overlay);
    EXPECT_EQ(shown(game, notice), surplus < 0);
    EXPECT_EQ(shown(game, kBuyControl), surplus >= 0);
    EXPECT_EQ(Prefs::getInt("Apple"), lock.price + surplus);
    EXPECT_FALSE(Prefs::hasKey(lock.key));
    if (surplus < 0) {
      EXPECT_EQ(textOf(game, notice + "/Caption"), "Not enough apples");
    }
    // Longer than the notice stays up. With the exact price it never appeared, so the check after
    // the wait holds there too.
    game.harness().seconds(2.0f);
    EXPECT_FALSE(shown(game, notice)) << "the notice goes by itself";
  }
}
