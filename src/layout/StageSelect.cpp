// The stage select: the stage pages, twelve stages a page with their stars, opened from the home
// menu's Levels control; and the stage grid of the first 40 stages, opened from the pages.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "layout/AnimationPresets.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/LevelPanel.h"
#include "screens/Level_Panel.h"
#include "screens/Levelset.h"
#include "screens/StageAllShower.h"
#include "screens/StageLock.h"
#include "screens/UIManager.h"

using namespace engine;
using anim::State;

namespace {

constexpr float kCanvasWidth = 1080;

// The pages sit one canvas width apart on the slider, so only the page in view is on the canvas.
constexpr int kPages = 4;
constexpr int kPageColumns = 3, kPageRows = 4;
constexpr Vec2 kPageArea{kCanvasWidth, 1180};
constexpr Vec2 kPageButton{270, 260};
constexpr Vec2 kPagePitch{320, 290};
// 180 units a tick of 0.05 s: a page of 1080 slides by in six ticks, about 0.3 s.
constexpr float kSliderSpeed = 180;
constexpr int kStarsPerStage = 3;
constexpr float kStarPitch = 74;

constexpr int kGridStages = 40;
// Four across, so that "LEVEL 40" reads at the size of "LEVEL 1".
constexpr int kGridColumns = 4;
constexpr Vec2 kGridButton{224, 132};
constexpr Vec2 kGridPitch{250, 158};
// Small enough that every label, "LEVEL 40" too, is drawn at the same size.
constexpr float kGridFont = 34;
// The grid's stage button as laid out, which only locked stages keep: unlocked ones turn white.
constexpr Colour kLockedTile = palette::kMuted;
constexpr Colour kLockShade = Colour::rgb(0x08, 0x0a, 0x14, 0x8c);

// A full-screen panel over everything before it, hidden. Its content, made when it is first
// shown (the stage select is hundreds of objects that most loads never show), starts with
// panelHeading.
GameObject& fullScreenPanel(GameObject& canvas, const std::string& name) {
  GameObject& panel = ui::create(canvas, name);
  ui::stretch(panel);
  ui::addImage(panel, palette::kNight);
  panel.setActive(false);
  return panel;
}

// A full-screen panel's title and the control that closes it.
void panelHeading(GameObject& panel, const std::string& title) {
  widgets::localised(widgets::label(panel, "Title", title, 88, ui::kTop, {700, 130}, {0, 110}, palette::kYellow));
  Ref<GameObject> self(panel);
  widgets::iconButton(panel, "Close", "Icon_Close", palette::kPink, ui::kTopRight, 120, {-50, 115}).onClick = widgets::hiding(self);
}

// A locked stage's look, and its answer to a press: a shade with a lock over the disabled button,
// which takes the press and shakes the button. Added after the children the stage select reads.
struct LockLook {
  float size;
  Vec2 anchor, position;  // of the lock icon
  float cornerRadius;     // the button's
};

StageLock& addLock(GameObject& element, const LockLook& look) {
  GameObject& lock = ui::create(element, "Lock");
  ui::stretch(lock);
  ui::addImage(lock, kLockShade, look.cornerRadius);
  widgets::icon(lock, "Icon", "Icon_Lock", look.anchor, {look.size, look.size}, look.position);
  lock.setActive(false);

  auto* animator = element.getComponent<Animator>();
  if (!animator) animator = &element.addComponent<Animator>();
  animator->add(AnimationPresets::shared("StageLockShake"));
  auto& marks = element.addComponent<StageLock>();
  marks.stage = element.getComponent<ui::Button>();
  marks.lock = lock;
  marks.shaker = *animator;
  Ref<StageLock> handler(marks);
  lock.addComponent<ui::Button>().onClick = widgets::calling(handler, &StageLock::OnClickLocked);
  return marks;
}

// A row of three star sprites across the bottom of a page button.
GameObject& starRow(GameObject& button, const std::string& name, const std::string& sprite) {
  GameObject& row = ui::create(button, name);
  ui::place(row, ui::kBottom, {240, 80}, {0, -16});
  for (int star = 0; star < kStarsPerStage; ++star) {
    float x = kStarPitch * static_cast<float>(star - 1);
    widgets::icon(row, "Star" + std::to_string(star + 1), sprite, ui::kCentre, {72, 72}, {x, 0});
  }
  return row;
}

// The children keep the order the page relies on: the star marks third, the label fourth.
void pageButton(GameObject& page, int slot, const Ref<Level_Panel>& handler) {
  GameObject& element = ui::create(page, "Stage" + std::to_string(slot + 1));
  int column = slot % kPageColumns, row = slot / kPageColumns;
  ui::place(element, ui::kTop, kPageButton,
            {kPagePitch.x * static_cast<float>(column - 1), 15 + kPagePitch.y * static_cast<float>(row)});
  ui::addImage(element, palette::kPurple, 48);
  element.addComponent<ui::Button>().onClickWithLabel = [handler](const std::string& label) {
    if (handler) handler->OnclickLevel(label);
  };

  GameObject& shine = ui::create(element, "Shine");
  ui::place(shine, ui::kTop, {234, 96}, {0, 14});
  ui::addImage(shine, Colour::rgb(0xff, 0xff, 0xff, 0x24), 36).raycastTarget = false;
  starRow(element, "StarSlots", "StarEmpty");
  GameObject& stars = starRow(element, "Stars", "Star");
  for (size_t star = 0; star < stars.childCount(); ++star) stars.child(star).setActive(false);
  widgets::label(element, "Label", std::to_string(slot + 1), 104, ui::kTop, {250, 150}, {0, 22});
  // A locked stage has no stars to win yet: its lock sits where they would be.
  // A locked stage shows its lock alone: no number under the shade, no empty stars.
  StageLock& lock = addLock(element, {96, ui::kCentre, {0, 0}, 48});
  lock.hiddenWhileLocked.emplace_back(*element.find("StarSlots"));
  lock.hiddenWhileLocked.emplace_back(*element.find("Label"));
}

void buildStagePages(GameObject& panel, Level_Panel& pages) {
  panelHeading(panel, "LEVELS");
  Ref<Level_Panel> handler(pages);

  GameObject& slider = ui::create(panel, "Levelslider");
  ui::place(slider, ui::kTop, kPageArea, {0, 320});
  pages.Levelslider = slider;
  pages.sliderspeed = kSliderSpeed;
  for (int number = 1; number <= kPages; ++number) {
    GameObject& page = ui::create(slider, std::to_string(number));
    ui::place(page, ui::kTopLeft, kPageArea, {kCanvasWidth * static_cast<float>(number - 1), 0});
    page.addComponent<Levelset>();
    for (int slot = 0; slot < kPageColumns * kPageRows; ++slot) pageButton(page, slot, handler);
    pages.Xpos.push_back(-kCanvasWidth * static_cast<float>(number - 1));
  }

  pages.LeftButton =
      widgets::iconButton(panel, "LeftButton", "Icon_Back", palette::kBlue, ui::kBottomLeft, 150, {90, -170});
  pages.LeftButton->onClick = widgets::calling(handler, &Level_Panel::OnclickLeft);
  pages.RightButton =
      widgets::iconButton(panel, "RightButton", "Icon_Next", palette::kBlue, ui::kBottomRight, 150, {-90, -170});
  pages.RightButton->onClick = widgets::calling(handler, &Level_Panel::OnclickRight);
}

void buildStageGrid(GameObject& panel, StageAllShower& grid) {
  panelHeading(panel, "ALL LEVELS");
  Ref<StageAllShower> handler(grid);

  GameObject& area = ui::create(panel, "Stages");
  ui::place(area, ui::kTop, {kGridPitch.x * (kGridColumns - 1) + kGridButton.x, 1560}, {0, 290});
  // A gentle pulse on the highest unlocked stage, played by the grid when it is shown.
  auto highlight = AnimationPresets::shared("StageHighlight");
  std::vector<Ref<GameObject>> byStage;
  for (int stage = 1; stage <= kGridStages; ++stage) {
    GameObject& element = ui::create(area, "Level" + std::to_string(stage));
    int column = (stage - 1) % kGridColumns, row = (stage - 1) / kGridColumns;
    ui::place(element, ui::kTopLeft, kGridButton,
              {kGridPitch.x * static_cast<float>(column), kGridPitch.y * static_cast<float>(row)});
    ui::Button& button = ui::addButton(element, "LEVEL " + std::to_string(stage), kLockedTile, kGridFont);
    button.onClickWithLabel = [handler](const std::string& label) {
      if (handler) handler->OnClick(label);
    };
    element.child(0).getComponent<ui::Text>()->setColour(palette::kPurple);
    element.addComponent<Animator>().add(highlight);
    addLock(element, {64, ui::kCentre, {0, 0}, 36}).hiddenWhileLocked.emplace_back(element.child(0));
    byStage.emplace_back(element);
  }
  grid.Stages.assign(byStage.rbegin(), byStage.rend());
}

// Bottom left of the home menu, mirroring the settings control at the bottom right.
void addLevelsButton(GameObject& menu, GameObject& stagePages) {
  Ref<GameObject> pages(stagePages);
  widgets::iconButton(menu, "Levels", "Icon_Levels", palette::kPurple, ui::kBottomLeft, 130, {60, -80}).onClick =
      widgets::showing(pages);
}

void addGridOpener(GameObject& stagePages, const Ref<GameObject>& grid) {
  GameObject& opener = ui::create(stagePages, "AllLevels");
  // Between the two arrows.
  ui::place(opener, ui::kBottom, {560, 150}, {0, -170});
  widgets::localised(ui::addButton(opener, "All levels", palette::kOrange, 60)).onClick = widgets::showing(grid);
}

}  // namespace

namespace layout {

GameObject& buildStageSelect(GameObject& canvas, UIManager& controller) {
  GameObject& pages = fullScreenPanel(canvas, "LevelPanel");
  pages.addComponent<Level_Panel>();
  pages.addComponent<LevelPanel>();
  GameObject& grid = fullScreenPanel(canvas, "StageAllPanel");
  grid.addComponent<StageAllShower>();
  grid.addComponent<LevelPanel>();
  // The content of each refers to nothing outside the stage select but the grid panel itself.
  Ref<GameObject> gridPanel(grid);
  pages.deferContent([gridPanel](GameObject& panel) {
    buildStagePages(panel, *panel.getComponent<Level_Panel>());
    addGridOpener(panel, gridPanel);
  });
  grid.deferContent([](GameObject& panel) { buildStageGrid(panel, *panel.getComponent<StageAllShower>()); });
  controller.levelPanel = pages;
  if (controller.MenuPanel)
    addLevelsButton(*controller.MenuPanel, pages);
  else
    Log::warning("stage select: the home menu is not built yet, so it has no Levels control");
  return pages;
}

}  // namespace layout
