/*
 * Checks the two ways to choose a stage: pages of twelve buttons moved by arrows, and a grid that
 * is opened from the pages. Most tests wait out the loading screen, write progress to Prefs, open
 * a panel by real presses and then read labels, locks and stars from the buttons. The order
 * matters, because the loading screen would take the presses and the panels show what is stored
 * when they open. The rest covers starting a stage, bad labels, sliding, the back key and the
 * shake of a locked tile.
 */
#include <map>
#include <stdexcept>

#include "support/PlaySession.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/StageTable.h"
#include "screens/Level_Panel.h"
#include "screens/StageAllShower.h"

using engine::GameObject;
using engine::Prefs;

namespace {

constexpr const char* kPages = "Canvas/LevelPanel";
constexpr const char* kGrid = "Canvas/StageAllPanel";
constexpr const char* kSlider = "Canvas/LevelPanel/Levelslider";
constexpr float kPageWidth = 1080;
constexpr engine::Colour kWhite{1, 1, 1, 1};

// The first load's loading screen lies over everything for three seconds.
void waitOutTheLoadingScreen(PlaySession& game) {
  game.harness().seconds(3.1f);
  // ASSERT_ returns from this helper only, so after a failure the calling test still runs on.
  ASSERT_FALSE(game.object("Canvas/LoadingScreen/Loading")->activeInHierarchy());
}

GameObject& at(PlaySession& game, const std::string& path) {
  GameObject* object = game.object(path);
  // A wrong path ends the test with the path in the message, where a null pointer would crash the
  // whole run.
  if (!object) throw std::runtime_error("no object at " + path);
  return *object;
}

// Counts the parents too, so an element of a closed panel is not shown even if its own flag is
// set.
bool shown(PlaySession& game, const std::string& path) { return at(game, path).activeInHierarchy(); }

// A player's press on the middle of the element, through the real routing: a covered or
// disabled button takes nothing.
void press(PlaySession& game, const std::string& path) {
  game.harness().press(engine::ui::canvasRect(at(game, path)).centre());
  // One frame lets the press take effect before the caller looks at the result.
  game.harness().frames(1);
}

void openPages(PlaySession& game) {
  press(game, "Canvas/MenuPanel/Levels");
  ASSERT_TRUE(shown(game, kPages));
}

// The grid can be reached only through the pages here, so the pages stay open beneath it.
void openGrid(PlaySession& game) {
  openPages(game);
  press(game, std::string(kPages) + "/AllLevels");
  ASSERT_TRUE(shown(game, kGrid));
}

std::string gridButton(int stage) { return std::string(kGrid) + "/Stages/Level" + std::to_string(stage); }

// Stage buttons sit on the pages in order, twelve to a page.
std::string pageButton(int stage) {
  // Stage 12 gives 11 / 12 + 1 = 1 and 11 % 12 + 1 = 12, the last slot of page 1. Stage 13 gives 2
  // and 1, the first slot of page 2.
  int page = (stage - 1) / 12 + 1, slot = (stage - 1) % 12 + 1;
  return std::string(kSlider) + "/" + std::to_string(page) + "/Stage" + std::to_string(slot);
}

std::string labelOf(GameObject& button) { return button.getComponentInChildren<engine::ui::Text>()->text; }
bool pressable(GameObject& button) { return button.getComponent<engine::ui::Button>()->isInteractable(); }

int starsShown(GameObject& button) {
  GameObject* stars = button.find("Stars");
  int count = 0;
  // Counts the marks by their own flags, one star for each active child.
  for (size_t mark = 0; mark < stars->childCount(); ++mark) count += stars->child(mark).activeSelf() ? 1 : 0;
  return count;
}

float sliderX(PlaySession& game) { return at(game, kSlider).transform.localPosition.x; }
// The slide is driven by a timed call named "Anim", so a pending call means that the pages are
// still moving. Renaming that method needs the same change here.
bool sliding(PlaySession& game) { return at(game, kPages).getComponent<Level_Panel>()->isInvoking("Anim"); }

struct StoredProgress {
  int stage;
  std::map<int, int> stars;  // stage -> stored "StageStar"
};

void store(const StoredProgress& progress) {
  Prefs::setInt("Stage", progress.stage);
  for (auto [stage, stars] : progress.stars) Prefs::setInt("StageStar" + std::to_string(stage), stars);
}

// The stored stages are picked for their edges: 1 is the start, 12 fills the first page exactly,
// and 45 lies past the 40 buttons of the grid but still on the fourth page.
const StoredProgress kProgress[] = {
    {1, {}},
    {12, {{5, 2}}},
    // Stage 46 is still locked, so its stars are not shown whatever the store says.
    {45, {{5, 2}, {13, 3}, {40, 1}, {45, 1}, {46, 3}}},
};

}  // namespace

TEST(StageGrid, UnlocksWhitensAndHighlightsByTheStoredStage) {
  for (const StoredProgress& progress : kProgress) {
    SCOPED_TRACE("stored stage " + std::to_string(progress.stage));
    PlaySession game;
    waitOutTheLoadingScreen(game);
    store(progress);
    // Read before the grid opens, since opening turns the unlocked buttons white. The check that
    // it is not white keeps the colour comparison below meaningful.
    const engine::Colour laidOut = at(game, gridButton(1)).getComponent<engine::ui::Image>()->colour();
    ASSERT_NE(laidOut, kWhite);
    openGrid(game);

    for (int stage = 1; stage <= 40; ++stage) {
      SCOPED_TRACE("LEVEL " + std::to_string(stage));
      GameObject& button = at(game, gridButton(stage));
      const bool unlocked = stage <= progress.stage;
      EXPECT_EQ(labelOf(button), "LEVEL " + std::to_string(stage));
      EXPECT_EQ(pressable(button), unlocked);
      EXPECT_EQ(button.getComponent<engine::ui::Image>()->colour(), unlocked ? kWhite : laidOut);
      // Only the button of the highest unlocked stage is animated. With 45 stored there is no such
      // button on the grid, so none of the 40 may play.
      EXPECT_EQ(button.getComponent<engine::Animator>()->isPlaying("Level"), stage == progress.stage);
    }
  }
}

TEST(StageGrid, ListsItsButtonsFromTheLastStageDown) {
  PlaySession game;
  const auto& stages = at(game, kGrid).getComponent<StageAllShower>()->Stages;
  ASSERT_EQ(stages.size(), 40u);
  // The list runs opposite to the stage numbers: the front is stage 40 and the back stage 1. Code
  // that indexes it has to allow for that.
  EXPECT_EQ(stages.front().get(), &at(game, gridButton(40)));
  EXPECT_EQ(stages.back().get(), &at(game, gridButton(1)));
}

TEST(StagePages, UnlockAndShowStarsByTheStore) {
  for (const StoredProgress& progress : kProgress) {
    SCOPED_TRACE("stored stage " + std::to_string(progress.stage));
    PlaySession game;
    waitOutTheLoadingScreen(game);
    store(progress);
    openPages(game);

    for (int stage = 1; stage <= 48; ++stage) {
      SCOPED_TRACE("stage " + std::to_string(stage));
      GameObject& button = at(game, pageButton(stage));
      const bool unlocked = stage <= progress.stage;
      auto stored = progress.stars.find(stage);
      EXPECT_EQ(labelOf(button), std::to_string(stage));
      EXPECT_EQ(pressable(button), unlocked);
      // A stage without a stored entry shows no stars, and neither does a locked one: with 45
      // stored, stage 46 has 3 in the store and must show 0.
      EXPECT_EQ(starsShown(button), unlocked && stored != progress.stars.end() ? stored->second : 0);
    }
  }
}

TEST(StagePages, APageWithAnotherNameIsLeftAsLaidOut) {
  PlaySession game;
  waitOutTheLoadingScreen(game);
  Prefs::setInt("Stage", 3);
  // Renamed before the pages open, because the panel takes a page's number from its name. As page
  // 4 this button would be stage 48, labelled so and locked; under another name it keeps the label
  // 12 and stays pressable, while the real stage 12 is locked at stored stage 3.
  at(game, std::string(kSlider) + "/4").name = "Bonus";
  openPages(game);
  GameObject& last = at(game, std::string(kSlider) + "/Bonus/Stage12");
  EXPECT_EQ(labelOf(last), "12");
  EXPECT_TRUE(pressable(last));
  EXPECT_EQ(labelOf(at(game, pageButton(12))), "12");
  EXPECT_FALSE(pressable(at(game, pageButton(12))));
}

TEST(StageSelect, AnUnlockedStageStartsPlayThereAndALockedOneCannotBePressed) {
  struct Case {
    bool onGrid;
    int stage;
    bool starts;
  };
  // With 20 stored, 21 is the first locked stage, so both panels are tried just past the edge.
  for (Case choice : {Case{true, 7, true}, Case{false, 13, true}, Case{true, 21, false}, Case{false, 21, false}}) {
    SCOPED_TRACE((choice.onGrid ? "grid, stage " : "pages, stage ") + std::to_string(choice.stage));
    PlaySession game;
    waitOutTheLoadingScreen(game);
    Prefs::setInt("Stage", 20);
    if (choice.onGrid) {
      openGrid(game);
      press(game, gridButton(choice.stage));
    } else {
      openPages(game);
      // Stage 13 and stage 21 both give one press, since 12 / 12 and 20 / 12 are both 1, and land
      // on page 2.
      for (int page = 1; page <= (choice.stage - 1) / 12; ++page) press(game, std::string(kPages) + "/RightButton");
      // The slide has to end first, or the button would still be moving away from the point where
      // the press is aimed.
      game.harness().seconds(0.5f);
      press(game, pageButton(choice.stage));
    }
    game.harness().frames(2);

    if (choice.starts) {
      EXPECT_EQ(calculation::Stage, choice.stage);
      EXPECT_TRUE(calculation::Playing);
      EXPECT_EQ(calculation::Phase, 0);
      EXPECT_FALSE(shown(game, "Canvas/MenuPanel"));
      EXPECT_FALSE(shown(game, kPages));
      EXPECT_EQ(at(game, "Canvas/Hud/PhaseIndicator/StageText").getComponent<engine::ui::Text>()->text,
                std::to_string(choice.stage));
      // The first of the stage's knives is already in hand.
      EXPECT_EQ(game.manager().KnifeNum + 1, StageTable::find(choice.stage, 0)->knives);
    } else {
      // The stage in play keeps its starting value of 1; the stored 20 does not change it.
      EXPECT_EQ(calculation::Stage, 1);
      EXPECT_FALSE(calculation::Playing);
      EXPECT_TRUE(shown(game, "Canvas/MenuPanel"));
      EXPECT_TRUE(shown(game, choice.onGrid ? kGrid : kPages));
    }
  }
}

TEST(StageSelect, ALabelWithoutAStageIsReportedAndStartsNothing) {
  PlaySession game;
  // The handlers are called directly with the text, so neither panel has to be open and the
  // loading screen need not be waited out.
  auto& grid = *at(game, kGrid).getComponent<StageAllShower>();
  auto& pages = *at(game, kPages).getComponent<Level_Panel>();
  struct Case {
    bool onGrid;
    std::string label;
    const char* report;
  };
  // There are two ways to fail. Text that is not exactly a number, after "LEVEL " on the grid, has
  // no stage number: "LEVEL 7b" and " 7" are refused whole rather than read as 7. Numbers outside
  // 1 to 100, such as 0, 101 and -3, are read but rejected.
  const Case cases[] = {
      {true, "LEVEL ", "has no stage number"},       {true, "LEVEL 7b", "has no stage number"},
      {true, "STAGE 7", "has no stage number"},      {true, "LEVEL 0", "which the game does not have"},
      {false, "", "has no stage number"},            {false, " 7", "has no stage number"},
      {false, "101", "which the game does not have"}, {false, "-3", "which the game does not have"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE("\"" + bad.label + "\"");
    // Cleared for each label, so the count of 1 below belongs to this label alone.
    engine::Log::clearLines();
    if (bad.onGrid)
      grid.OnClick(bad.label);
    else
      pages.OnclickLevel(bad.label);
    game.harness().frames(2);
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, bad.report), 1);
    EXPECT_FALSE(calculation::Playing);
    EXPECT_EQ(calculation::Stage, 1);
    EXPECT_TRUE(shown(game, "Canvas/MenuPanel"));
  }
}

TEST(StagePages, TheArrowsStepPageByPageAndStopAtBothEnds) {
  PlaySession game;
  waitOutTheLoadingScreen(game);
  openPages(game);
  const std::string left = std::string(kPages) + "/LeftButton", right = std::string(kPages) + "/RightButton";

  // On the first page the left arrow must not even start a slide.
  press(game, left);
  EXPECT_FALSE(sliding(game));
  game.harness().seconds(0.5f);
  EXPECT_EQ(sliderX(game), 0);

  for (int page = 2; page <= 4; ++page) {
    press(game, right);
    EXPECT_TRUE(sliding(game));
    // The two waits straddle the arrival: after 0.2 s the slide is still short of the page, and
    // 0.15 s later it has stopped.
    game.harness().seconds(0.2f);
    EXPECT_GT(sliderX(game), -kPageWidth * static_cast<float>(page - 1));
    game.harness().seconds(0.15f);
    // Compared exactly, so the slide has to land on the page and not just near it. Page 3 rests at
    // -1080 * 2 = -2160.
    EXPECT_EQ(sliderX(game), -kPageWidth * static_cast<float>(page - 1)) << "page " << page;
    EXPECT_FALSE(sliding(game));
    // The page in view fills the canvas; the others lie beside it, off the canvas.
    EXPECT_EQ(engine::ui::canvasRect(at(game, std::string(kSlider) + "/" + std::to_string(page))).x, 0);
  }

  press(game, right);
  EXPECT_FALSE(sliding(game));
  game.harness().seconds(0.5f);
  EXPECT_EQ(sliderX(game), -3 * kPageWidth);

  press(game, left);
  game.harness().seconds(0.5f);
  EXPECT_EQ(sliderX(game), -2 * kPageWidth);
}

TEST(StagePages, ASecondPressBeforeArrivalSpeedsUpTheSameSlide) {
  PlaySession game;
  waitOutTheLoadingScreen(game);
  openPages(game);
  const std::string right = std::string(kPages) + "/RightButton";

  press(game, right);
  game.harness().seconds(0.1f);
  // How far one press gets in 0.1 s, as the measure for the double press below. The position is
  // negative when moving right, hence the sign.
  const float singleDistance = -sliderX(game);
  game.harness().seconds(0.5f);
  ASSERT_EQ(sliderX(game), -kPageWidth);

  press(game, right);
  press(game, right);
  game.harness().seconds(0.1f);
  // The second press already adds a frame of sliding, so merely getting farther would prove
  // little; the factor 1.5 asks for a real gain in speed.
  EXPECT_GT(-kPageWidth - sliderX(game), singleDistance * 1.5f);
  game.harness().seconds(0.5f);
  // The two presses move on by one page, to -2160 and not -3240, because the second one came
  // before the slide had arrived.
  EXPECT_EQ(sliderX(game), -2 * kPageWidth);
  EXPECT_FALSE(sliding(game));

  // Arrival settled the resting page, so the next press goes on from the page reached.
  press(game, right);
  game.harness().seconds(0.5f);
  EXPECT_EQ(sliderX(game), -3 * kPageWidth);
}

TEST(StageSelect, TheBackKeyClosesTheOpenPanel) {
  PlaySession game;
  waitOutTheLoadingScreen(game);
  openPages(game);
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  EXPECT_FALSE(shown(game, kPages));
  // The key is used up by closing the pages and must not bring up the quit confirmation as well.
  EXPECT_FALSE(shown(game, "Canvas/QuitPanel"));

  openGrid(game);
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  EXPECT_FALSE(shown(game, kGrid));
  // One press closes the grid only, although the pages are open beneath it.
  EXPECT_TRUE(shown(game, kPages));
  // Until the next load the back key keeps toggling the panel shown last.
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  EXPECT_TRUE(shown(game, kGrid));
}

TEST(StageSelect, TheCloseControlsLeaveForThePanelBelow) {
  PlaySession game;
  waitOutTheLoadingScreen(game);
  openGrid(game);
  press(game, std::string(kGrid) + "/Close");
  EXPECT_FALSE(shown(game, kGrid));
  EXPECT_TRUE(shown(game, kPages));
  press(game, std::string(kPages) + "/Close");
  EXPECT_FALSE(shown(game, kPages));
  EXPECT_TRUE(shown(game, "Canvas/MenuPanel"));
}

TEST(StageSelect, ALockedStageShowsItsLockAndShakesWhenPressedWhileItsButtonStaysDisabled) {
  struct Case {
    bool onGrid;
    std::string button;
  };
  PlaySession game;
  waitOutTheLoadingScreen(game);
  // Stage 3 is the last open stage and stage 5 is locked, so each panel shows both kinds of tile.
  Prefs::setInt("Stage", 3);
  for (const Case& c : {Case{true, gridButton(5)}, Case{false, pageButton(5)}}) {
    SCOPED_TRACE(c.button);
    c.onGrid ? openGrid(game) : openPages(game);
    EXPECT_FALSE(shown(game, (c.onGrid ? gridButton(3) : pageButton(3)) + "/Lock")) << "an open stage has no lock";
    GameObject& tile = at(game, c.button);
    ASSERT_TRUE(shown(game, c.button + "/Lock"));
    // The press goes to the lock, since the disabled button under it takes nothing.
    press(game, c.button + "/Lock");
    // Short enough to catch the tile in the middle of its shake; the half second below is long
    // enough for it to end.
    game.harness().seconds(0.08f);
    EXPECT_NE(tile.transform.localPosition.x, 0.0f) << "the tile shakes";
    game.harness().seconds(0.5f);
    EXPECT_EQ(tile.transform.localPosition.x, 0.0f) << "and comes to rest where it was";
    EXPECT_FALSE(pressable(tile));
    EXPECT_FALSE(calculation::Playing) << "a locked stage still cannot be played";
    EXPECT_TRUE(shown(game, c.onGrid ? kGrid : kPages));
    // Hides only the panel just checked. After the grid case the pages it was opened from stay up,
    // ready for the pages case.
    at(game, c.onGrid ? kGrid : kPages).setActive(false);
  }
}
