/*
 * Plays single throws at apple, ball and letter tiles and checks the stored balance, the counters
 * and the pop-up text. Each case builds its own PlaySession and puts preferences and static state
 * in place before play(), since starting play decides which tiles are shown. The throw then goes
 * through a chosen holder, and its effects are read back from Prefs, calculation and Mission.
 */
#include "support/PlaySession.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "missions/Mission.h"

using engine::GameObject;
using engine::Prefs;

namespace {


// A name that is not in AppleStable yields Apple5, which is how the five-point case can find its
// holder.
GameObject& holderNamed(PlaySession& game, const std::string& name) {
  for (auto& holder : game.target().AppleStable)
    if (holder->name == name) return *holder;
  return *game.target().Apple5;
}

std::string popUpText() { return UIManager::Instance->scoreText->getComponent<engine::ui::Text>()->text; }

}  // namespace

TEST(Apples, ValueAndLabelFollowTheParentsName) {
  struct Case {
    const char* holder;
    int value;
    const char* label;
  };
  for (Case c : {Case{"AppleHolder", 1, "+1"}, Case{"AppleBall", 2, "+2"}, Case{"Apple5", 5, "+5"}}) {
    PlaySession game;
    game.play();
    // The balance is compared by its change, so the check does not depend on what the session
    // starts with.
    int before = Prefs::getInt("Apple");
    GameObject& holder = holderNamed(game, c.holder);
    throwThrough(game, holder);
    EXPECT_EQ(Prefs::getInt("Apple"), before + c.value) << c.holder;
    EXPECT_EQ(calculation::AppleNumber, c.value);
    EXPECT_EQ(calculation::GainAppleByPhase, c.value);
    EXPECT_EQ(popUpText(), c.label);
    EXPECT_FALSE(holder.activeSelf()) << "a collected tile's holder is hidden";
    EXPECT_TRUE(game.scene().find("AppleEffect")->activeSelf());
    EXPECT_EQ(Mission::KnifeContinuity, 1);
    EXPECT_EQ(calculation::GainKnifeByPhase, 1) << "the knife still sticks";
  }
}

TEST(Apples, AThrowWithoutAnAppleEndsTheRun) {
  PlaySession game;
  game.play();
  throwThrough(game, holderNamed(game, "AppleHolder"));
  EXPECT_EQ(Mission::KnifeContinuity, 1);
  // These steps let the next knife be handed out before the second throw.
  game.steps(2);
  // Turns the target on from the knife that has just stuck, so the second throw meets neither it
  // nor the collected apple.
  game.target().gameObject().rotate(60);
  throwKnife(game);
  EXPECT_EQ(Mission::KnifeContinuity, 0);
}

// The number already collected is also the index of the letter due next: with AIM and 1 collected,
// the tile shows I.
struct LetterCase {
  int event;
  const char* wordKey;
  int collected;
  const char* letter;  // the tile shown, or "" for none
};

class LetterTiles : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterTiles, TheNextLetterOfTheWordIsPlacedAndCounted) {
  const LetterCase& c = GetParam();
  PlaySession game;
  Prefs::setInt("Event", c.event);
  Prefs::setInt(c.wordKey, c.collected);
  game.play();
  GameObject* shown = nullptr;
  for (auto& slot : game.target().Letter)
    if (slot->activeSelf()) shown = slot.get();
  // No tile is expected when the word is complete, as with AIM at 3, or when the event has no
  // word, as with event 5.
  if (std::string(c.letter).empty()) {
    EXPECT_EQ(shown, nullptr);
    return;
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->child(0).getComponent<engine::SpriteRenderer>()->sprite, c.letter);
  int apples = Prefs::getInt("Apple");
  throwThrough(game, *shown);
  EXPECT_EQ(Prefs::getInt(c.wordKey), c.collected + 1);
  EXPECT_EQ(Prefs::getInt("Apple"), apples + 1);
}

INSTANTIATE_TEST_SUITE_P(Events, LetterTiles,
                         ::testing::Values(LetterCase{4, "AIM", 0, "A"}, LetterCase{4, "AIM", 1, "I"},
                                           LetterCase{4, "AIM", 2, "M"}, LetterCase{4, "AIM", 3, ""},
                                           LetterCase{7, "WAR", 2, "R"}, LetterCase{8, "WOW", 1, "O"},
                                           LetterCase{8, "WOW", 2, "W"}, LetterCase{5, "AIM", 0, ""}));

TEST(LetterTiles, OnlyTheFirstPhaseOfAStageHasOne) {
  PlaySession game;
  Prefs::setInt("Event", 4);
  // Phases count from 0, so this is the third. Event 4 with no letters collected would show A in
  // phase 0.
  calculation::Phase = 2;
  game.play();
  for (auto& slot : game.target().Letter) EXPECT_FALSE(slot->activeSelf());
}

TEST(Balls, CountOnlyDuringTheBallEvent) {
  // The same tile is hit in both events, and only event 6 may raise the ball count.
  for (int event : {6, 5}) {
    PlaySession game;
    Prefs::setInt("Event", event);
    game.play();
    throwThrough(game, holderNamed(game, "AppleBall"));
    EXPECT_EQ(Prefs::getInt("Ball"), event == 6 ? 1 : 0) << event;
  }
}
