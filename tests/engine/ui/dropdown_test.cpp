/*
 * Drives a drop-down on a small settings screen, through presses routed by the Harness and through
 * direct calls, and reads back its list, value, caption and reported changes. Each press is
 * followed by a frame before its effect is checked, so a list is opened in one frame and its rows
 * are pressed in the next. A button under the open list shows whether a press stopped at the list
 * or fell through. The value, the caption and the change callback are checked apart, because some
 * calls move the first two without the third.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Layout.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using testing_support::Harness;
namespace ui = engine::ui;

namespace {

// The tests pick by index, so the order counts: 1 is "Français", 2 "Русский", 4 "日本語". With six
// entries, 6 is the first index out of range.
const std::vector<std::string> kLanguages = {"English", "Français", "Русский", "Español", "日本語", "Bahasa Indonesia"};

// A settings screen: the language drop-down near the top, a button right where its list opens.
struct Settings {
  // Every index handed to onValueChanged, in order; a silent change of value leaves no trace here.
  std::vector<int> changes;
  int buttonClicks = 0;
  // Null until build has run, so the tests read it after making the Harness.
  ui::Dropdown* language = nullptr;

  // The callbacks keep this, so a Settings must outlive the scene. Each test declares it before
  // the Harness, which is therefore destroyed first.
  void build(Scene& scene) {
    GameObject& canvas = ui::createCanvas(scene);
    GameObject& panel = ui::create(canvas, "Settings");
    ui::stretch(panel);
    ui::addImage(panel, engine::Colour::rgb(0x1b, 0x1e, 0x2e));
    language = &ui::addDropdown(ui::create(panel, "Language"), kLanguages, engine::Colour::rgb(0x3a, 0x40, 0x5c));
    ui::place(language->gameObject(), ui::kTop, {600, 120}, {0, 200});
    language->onValueChanged = [this](int index) { changes.push_back(index); };
    // Laid out after the drop-down, so above it in the hierarchy: the open list must still win.
    ui::Button& below = ui::addButton(ui::create(panel, "Below"), "Below", engine::Colour::rgb(0x2e, 0xc4, 0x6b));
    // Starts at y 330, just under the drop-down's lower edge at 320. At 800 wide against 600 it
    // sticks out 100 on either side, which leaves room to press beside the list and still be over
    // the button.
    ui::place(below.gameObject(), ui::kTop, {800, 700}, {0, 330});
    below.onClick = [this] { ++buttonClicks; };
  }
  // Reads the text on the label itself, so a value that changed without its caption being redrawn
  // is caught.
  std::string caption() const { return language->gameObject().find("Label")->getComponent<ui::Text>()->text; }
};

// at() throws when the list has no such row, so a missing row ends the test instead of sending a
// press to a stray point.
Vec2 rowCentre(const ui::Dropdown& dropdown, int row) { return dropdown.listRows().at(static_cast<size_t>(row)).centre(); }

}  // namespace

TEST(Dropdown, PressingOpensTheListAndAnEntryIsPickedThroughTheRouting) {
  Settings settings;
  Harness harness({[&](Scene& scene) { settings.build(scene); }});
  ui::Dropdown& language = *settings.language;
  EXPECT_EQ(settings.caption(), "English") << "the caption shows the choice from the start";
  Vec2 onDropdown = ui::canvasRect(language.gameObject()).centre();

  harness.press(onDropdown);
  harness.frames(1);
  ASSERT_TRUE(language.isOpen());
  EXPECT_EQ(ui::Dropdown::opened(), &language);
  std::vector<ui::Rect> rows = language.listRows();
  ASSERT_EQ(rows.size(), kLanguages.size());
  EXPECT_GT(rows.front().y, ui::canvasRect(language.gameObject()).max().y) << "the list opens under the drop-down";

  harness.press(rowCentre(language, 4));
  harness.frames(1);
  EXPECT_FALSE(language.isOpen());
  EXPECT_EQ(language.value(), 4);
  EXPECT_EQ(settings.changes, std::vector<int>{4});
  EXPECT_EQ(settings.caption(), "日本語");
  EXPECT_EQ(settings.buttonClicks, 0) << "the entry was over the button; the list took the press";

  // Picking the entry already chosen closes the list without a change.
  harness.press(onDropdown);
  harness.frames(1);
  // The value is 4 already, so changes must stay {4} and not become {4, 4}.
  harness.press(rowCentre(language, 4));
  harness.frames(1);
  EXPECT_FALSE(language.isOpen());
  EXPECT_EQ(settings.changes, std::vector<int>{4});
}

TEST(Dropdown, APressOutsideTheOpenListOnlyClosesIt) {
  Settings settings;
  Harness harness({[&](Scene& scene) { settings.build(scene); }});
  ui::Dropdown& language = *settings.language;
  harness.press(ui::canvasRect(language.gameObject()).centre());
  harness.frames(1);
  ASSERT_TRUE(language.isOpen());
  std::vector<ui::Rect> rows = language.listRows();
  // Level with the second row, clear of the drop-down itself, and 20 to the left of the list.
  Vec2 besideTheList{rows[1].x - 20, rows[1].centre().y};  // still over the button below

  harness.press(besideTheList);
  harness.frames(1);
  EXPECT_FALSE(language.isOpen());
  EXPECT_EQ(language.value(), 0);
  EXPECT_TRUE(settings.changes.empty());
  EXPECT_EQ(settings.buttonClicks, 0);

  // With the list closed the same press reaches the button again.
  harness.press(besideTheList);
  harness.frames(1);
  EXPECT_EQ(settings.buttonClicks, 1);
}

TEST(Dropdown, SetValueNotifiesOnlyOnChangeAndWithoutNotifyNever) {
  Settings settings;
  Harness harness({[&](Scene& scene) { settings.build(scene); }});
  ui::Dropdown& language = *settings.language;

  language.setValueWithoutNotify(2);
  EXPECT_EQ(language.value(), 2);
  EXPECT_EQ(settings.caption(), "Русский");
  // The silent call has already made the value 2, so this is no change; neither call may have
  // reported anything.
  language.setValue(2);
  EXPECT_TRUE(settings.changes.empty());
  language.setValue(1);
  EXPECT_EQ(settings.changes, std::vector<int>{1});
  EXPECT_EQ(settings.caption(), "Français");

  engine::Log::clearLines();
  // One past the last index, 5, and one before the first: each call logs an error and leaves the
  // value at 1.
  language.setValue(6);
  language.setValueWithoutNotify(-1);
  EXPECT_EQ(language.value(), 1);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "has no entry"), 2);

  // Two entries still hold the choice, 1; cutting them to one leaves no entry 1, so the value
  // drops to 0.
  language.setEntries({"English", "Français"});
  language.setEntries({"English"});
  EXPECT_EQ(language.value(), 0) << "fewer entries than the choice: the last one";
  EXPECT_EQ(settings.caption(), "English");
  EXPECT_EQ(settings.changes, std::vector<int>{1}) << "a change of entries is not a choice";
}

TEST(Dropdown, AHiddenOrUnpressableDropdownHasNoList) {
  Settings settings;
  Harness harness({[&](Scene& scene) { settings.build(scene); }});
  ui::Dropdown& language = *settings.language;
  Vec2 onDropdown = ui::canvasRect(language.gameObject()).centre();

  harness.press(onDropdown);
  harness.frames(1);
  ASSERT_TRUE(language.isOpen());
  // No frame runs before the check: the list has to close as the screen is hidden, and showing the
  // screen again must not bring it back.
  harness.scene().find("Settings")->setActive(false);
  EXPECT_EQ(ui::Dropdown::opened(), nullptr) << "hiding the screen closes its list";
  harness.scene().find("Settings")->setActive(true);
  EXPECT_FALSE(language.isOpen());

  language.interactable = false;
  harness.press(onDropdown);
  harness.frames(1);
  EXPECT_FALSE(language.isOpen());
  EXPECT_EQ(settings.buttonClicks, 0);
}

TEST(Dropdown, WithNoEntryChosenAnyPickIsAChangeAndTheCaptionIsWhatWasShown) {
  Settings settings;
  Harness harness({[&](Scene& scene) { settings.build(scene); }});
  ui::Dropdown& language = *settings.language;
  engine::Log::clearLines();
  language.showUnchosen("English");
  // -1 stands for no choice. setValueWithoutNotify refuses it as an index, so showUnchosen is the
  // way to it here.
  EXPECT_EQ(language.value(), -1);
  EXPECT_EQ(settings.caption(), "English");
  language.setEntries(kLanguages);
  EXPECT_EQ(language.value(), -1) << "new entries choose none either";
  EXPECT_TRUE(settings.changes.empty()) << "showing no choice is no change";

  harness.press(ui::canvasRect(language.gameObject()).centre());
  harness.frames(1);
  // With the value at 0 this pick would be no change; from -1 it is one, although the caption
  // reads "English" before and after.
  harness.press(rowCentre(language, 0));
  harness.frames(1);
  EXPECT_EQ(settings.changes, std::vector<int>{0}) << "the first entry, the one shown, is picked";
  EXPECT_EQ(language.value(), 0);
  EXPECT_TRUE(engine::Log::lines().empty());
}
