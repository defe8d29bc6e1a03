// The home menu: the logo, the highest stage and the overall score, the chosen knife, and the
// controls to play and to open the settings.
#include "engine/anim/Animator.h"
#include "gameplay/Manager.h"
#include "layout/AnimationPresets.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/UIManager.h"

using namespace engine;

namespace layout {

// Catches taps anywhere on the canvas. It is built before the HUD and the menu, so their controls
// lie over it and get their own presses.
void buildTapArea(GameObject& canvas) {
  GameObject& area = ui::create(canvas, "TapArea");
  ui::stretch(area);
  // Draws nothing, but gives presses something to land on.
  ui::addImage(area, palette::kClear);
  // The manager is looked up at each tap, so the handler holds no reference that a reload could
  // leave behind.
  area.addComponent<ui::Button>().onClick = [] {
    if (Manager* manager = Manager::Instance.get()) manager->OnTap();
  };
}

// Also fills the controller's fields for the menu. The returned Settings button has no action yet;
// the caller sets it once the settings panel exists.
ui::Button& buildHome(GameObject& canvas, UIManager& controller) {
  GameObject& menu = ui::create(canvas, "MenuPanel");
  ui::stretch(menu);
  ui::addSprite(menu, "MenuBackground").preserveAspect = false;
  controller.MenuPanel = menu;

  // Runs from 210 to 630, just clear of the title at 640.
  ui::Image& logo = widgets::icon(menu, "Logo", "Logo", ui::kTop, {420, 420}, {0, 210});
  // The preset is found by its name in the file, but the default state goes by the state's own
  // name, here "Float"; the two are not interchangeable.
  logo.gameObject().addComponent<Animator>()
      .add(AnimationPresets::shared("HomeLogo"))
      .setDefaultState("Float");
  widgets::label(menu, "Title", "TARVELO", 120, ui::kTop, {900, 150}, {0, 640}, palette::kYellow);

  controller.Stage = widgets::label(menu, "Stage", "Level 1", 56, ui::kTop, {800, 80}, {0, 820});
  controller.Score = widgets::label(menu, "Score", "Overall_score 0", 40, ui::kTop, {800, 64}, {0, 900}, palette::kMuted);

  ui::Image& knife = widgets::icon(menu, "MenuKnife", "Knife_13", ui::kCentre, {100, 400}, {0, 230});
  knife.gameObject().addComponent<Animator>()
      .add(AnimationPresets::shared("HomeKnife"))
      .setDefaultState("Hover");
  controller.MenuKnife = knife;

  GameObject& play = ui::create(menu, "Play");
  ui::place(play, ui::kBottom, {560, 170}, {0, -300});
  ui::addButton(play, "Play", palette::kGreen, 80).onClick = [] {
    if (UIManager* screens = UIManager::Instance.get()) screens->OnClickPlay();
  };
  play.addComponent<Animator>()
      .add(AnimationPresets::shared("HomePlay"))
      .setDefaultState("Pulse");

  return widgets::iconButton(menu, "Settings", "Icon_Settings", palette::kPanelEdge, ui::kBottomRight, 130, {-60, -80});
}

}  // namespace layout
