/*
 * Checks which element takes a press when elements overlap, and what happens when a handler
 * changes the scene while presses are still waiting. Each test builds a canvas in the Harness,
 * queues presses and lets a frame route them in the order they were made. Elements later in the
 * hierarchy lie on top, and a press stops at the topmost one that takes presses, even if that one
 * cannot be clicked. Presses that nothing took are listed by unclaimedPresses until the next
 * frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouting.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using testing_support::Harness;
namespace ui = engine::ui;

namespace {

constexpr engine::Colour kBlue = engine::Colour::rgb(0x3d, 0x7b, 0xf5);
constexpr engine::Colour kPanel = engine::Colour::rgb(0x23, 0x27, 0x3a);

// A 200 x 100 button whose top-left corner is at `at`, counting its clicks by name.
ui::Button& countingButton(GameObject& parent, const std::string& name, Vec2 at, std::map<std::string, int>& clicks) {
  ui::Button& button = ui::addButton(ui::create(parent, name), name, kBlue);
  ui::place(button.gameObject(), ui::kTopLeft, {200, 100}, at);
  // Holds the map by reference, so the map has to outlive the scene, and the name by copy. A
  // button that is never clicked gets no entry, so comparing whole maps also catches clicks that
  // should not have happened.
  button.onClick = [&clicks, name] { ++clicks[name]; };
  return button;
}

// The name must exist, as the result of find is dereferenced. It is also asked for "Hidden", which
// is inactive, so the lookup and the layout have to work for inactive objects.
Vec2 centreOf(Scene& scene, const std::string& name) { return ui::canvasRect(*scene.find(name)).centre(); }

}  // namespace

TEST(PointerRouting, APressReachesOnlyTheTopmostShownInteractableButton) {
  std::map<std::string, int> clicks;
  Harness harness({[&](Scene& scene) {
    GameObject& canvas = ui::createCanvas(scene);
    countingButton(canvas, "Covered", {100, 100}, clicks);
    // Each pair: a button, then one right over it.
    countingButton(canvas, "UnderDisabled", {100, 300}, clicks);
    countingButton(canvas, "Disabled", {100, 300}, clicks).interactable = false;
    countingButton(canvas, "UnderSwitchedOff", {100, 500}, clicks);
    // Turns off the Button component alone, while setActive below takes the whole object away.
    // Hence "UnderSwitchedOff" gets no click and "UnderHidden" does.
    countingButton(canvas, "SwitchedOff", {100, 500}, clicks).setEnabled(false);
    countingButton(canvas, "UnderHidden", {100, 700}, clicks);
    countingButton(canvas, "Hidden", {100, 700}, clicks).gameObject().setActive(false);
    countingButton(canvas, "Open", {100, 900}, clicks);
    countingButton(canvas, "UnderCaption", {100, 1100}, clicks);
    countingButton(canvas, "UnderGlass", {100, 1300}, clicks);

    // Later in the hierarchy, so on top: a panel over "Covered", with a button of its own.
    GameObject& panel = ui::create(canvas, "Panel");
    // Covers x 50 to 650 and y 70 to 230, and so all of "Covered". "OnPanel" is placed from the
    // panel's corner and lands at x 430, y 100, clear of "Covered", which ends at x 300.
    ui::place(panel, ui::kTopLeft, {600, 160}, {50, 70});
    ui::addImage(panel, kPanel, 40);
    countingButton(panel, "OnPanel", {380, 30}, clicks);
    // A caption and an image that ignore presses do not shield what lies under them.
    ui::addText(ui::place(ui::create(canvas, "Caption"), ui::kTopLeft, {400, 200}, {0, 1050}).gameObject(), "Title", 60);
    GameObject& glass = ui::create(canvas, "Glass");
    ui::place(glass, ui::kTopLeft, {400, 200}, {0, 1250});
    // An image takes presses unless told otherwise, as the panel above does; without this line
    // "UnderGlass" would get no click.
    ui::addImage(glass, {1, 1, 1, 0.2f}).raycastTarget = false;
  }});
  Scene& scene = harness.scene();
  // All eight presses wait for the same frame. Five find a button to click; those on "Covered",
  // "Disabled" and "SwitchedOff" are stopped by what lies on top and count for nothing.
  for (const char* name : {"Covered", "Disabled", "SwitchedOff", "Hidden", "Open", "OnPanel", "UnderCaption", "UnderGlass"})
    harness.press(centreOf(scene, name));
  harness.frames(1);

  // A button that cannot be pressed still shields what is under it; a hidden one is not there.
  EXPECT_EQ(clicks, (std::map<std::string, int>{
                        {"Open", 1}, {"OnPanel", 1}, {"UnderHidden", 1}, {"UnderCaption", 1}, {"UnderGlass", 1}}));
  harness.frames(3);
  EXPECT_EQ(clicks["Open"], 1) << "a press is routed once, in the frame after it happened";
}

TEST(PointerRouting, PressesTheUiTookAreNotLeftForTheGame) {
  std::map<std::string, int> clicks;
  Harness harness({[&](Scene& scene) {
    GameObject& canvas = ui::createCanvas(scene);
    countingButton(canvas, "Pause", {40, 40}, clicks);
    countingButton(canvas, "Disabled", {40, 240}, clicks).interactable = false;
    // A plain image with no button, across the full width from y 1720 down, to show that a press
    // can be taken without any click.
    ui::addImage(ui::place(ui::create(canvas, "Bar"), ui::kBottom, {1080, 200}).gameObject(), kPanel);
  }});
  harness.press(centreOf(harness.scene(), "Pause"));
  // Over nothing at all, as is {900, 100}, which lies to the right of "Pause" ending at x 240. The
  // press on "Disabled" and the one at y 1850 on the bar are taken.
  harness.press({540, 960});
  harness.press(centreOf(harness.scene(), "Disabled"));
  harness.press({540, 1850});
  harness.press({900, 100});
  harness.frames(1);
  EXPECT_EQ(clicks["Pause"], 1);
  // The presses left over keep the order in which they were made.
  EXPECT_EQ(ui::unclaimedPresses(), (std::vector<Vec2>{{540, 960}, {900, 100}}));
  // A frame without presses must empty the list, or the game would see the old ones twice.
  harness.frames(1);
  EXPECT_TRUE(ui::unclaimedPresses().empty());
}

TEST(PointerRouting, EachPressSeesTheUiAsThePreviousPressLeftIt) {
  std::map<std::string, int> clicks;
  Harness harness({[&](Scene& scene) {
    GameObject& canvas = ui::createCanvas(scene);
    countingButton(canvas, "Under", {100, 100}, clicks);
    GameObject& panel = ui::create(canvas, "Panel");
    ui::stretch(panel);
    ui::addImage(panel, kPanel);
    // Replaces the handler that countingButton has just set, so this one has to count its click
    // itself.
    countingButton(panel, "Close", {700, 1500}, clicks).onClick = [&clicks, &panel] {
      ++clicks["Close"];
      panel.setActive(false);
    };
  }});
  Scene& scene = harness.scene();
  Vec2 under = centreOf(scene, "Under"), close = centreOf(scene, "Close");
  harness.press(under);  // the panel is still up: blocked
  harness.press(close);  // hides the panel
  harness.press(under);  // now reaches the button
  harness.press(close);  // the close button is hidden with its panel
  harness.frames(1);
  // Had all four presses been matched against the screen as it stood at the start, "Close" would
  // have 2 and "Under" none.
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Under", 1}, {"Close", 1}}));
}

TEST(PointerRouting, TheLabelHandlerGetsTheLabelAsItReadsAtTheClick) {
  std::vector<int> stages;
  Harness harness({[&](Scene& scene) {
    GameObject& canvas = ui::createCanvas(scene);
    for (int stage = 1; stage <= 3; ++stage) {
      ui::Button& button = ui::addButton(ui::create(canvas, "Stage" + std::to_string(stage)), std::to_string(stage), kBlue);
      // The buttons start at x 40, 280 and 520, each 200 wide, so they do not overlap.
      ui::place(button.gameObject(), ui::kTopLeft, {200, 200}, {40.0f + 240.0f * static_cast<float>(stage - 1), 400});
      button.onClickWithLabel = [&stages](const std::string& label) { stages.push_back(std::stoi(label)); };
    }
  }});
  Scene& scene = harness.scene();
  harness.press(centreOf(scene, "Stage2"));
  harness.frames(1);
  EXPECT_EQ(stages, std::vector<int>{2});

  // The button is still named "Stage3", so a 3 in the result would mean that the label was read
  // when the button was made.
  scene.find("Canvas/Stage3/Label")->getComponent<ui::Text>()->text = "7";
  harness.press(centreOf(scene, "Stage3"));
  harness.frames(1);
  EXPECT_EQ(stages, (std::vector<int>{2, 7}));

  // A clone reads its own label, not the original's.
  GameObject& copy = scene.instantiate(*scene.find("Stage1"));
  ui::place(copy, ui::kTopLeft, {200, 200}, {40, 1000});
  copy.find("Label")->getComponent<ui::Text>()->text = "12";
  // The centre of the clone, which covers x 40 to 240 and y 1000 to 1200. Its handler adds to the
  // same stages as the original's.
  harness.press({140, 1100});
  harness.frames(1);
  EXPECT_EQ(stages, (std::vector<int>{2, 7, 12}));
}

TEST(PointerRouting, HandlersMayReloadTheSceneWhilePressesAreRouted) {
  int clicks = 0;
  Harness harness({[&](Scene& scene) {
    GameObject& canvas = ui::createCanvas(scene);
    ui::Button& restart = ui::addButton(ui::create(canvas, "Restart"), "Restart", kBlue);
    ui::place(restart.gameObject(), ui::kCentre, {400, 160});
    restart.onClick = [&clicks] {
      ++clicks;
      engine::SceneManager::loadScene(0);
    };
  }});
  // Taken after the first load, so that the check below counts just the loads asked for by the
  // handlers.
  int loads = harness.scene().loadCount();
  harness.press({540, 960});
  // The second press must still find the old button, and two calls to loadScene in one frame must
  // come to a single load.
  harness.press({540, 960});
  harness.frames(1);
  EXPECT_EQ(clicks, 2) << "the reload waits for the end of the frame";
  EXPECT_EQ(harness.scene().loadCount(), loads + 1);
  harness.press({540, 960});
  harness.frames(1);
  EXPECT_EQ(clicks, 3) << "the rebuilt button answers";
}
