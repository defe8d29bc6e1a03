// The play screen: balance and score along the top with the pause control between them, the
// stage and its four phases, the knives of the phase at the bottom left, the free heart, the
// apple pop-up over the target and the hint of a fresh game's first phase.
#include "engine/anim/Animator.h"
#include "gameplay/Manager.h"
#include "layout/AnimationPresets.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/HudLabels.h"
#include "screens/StageManager.h"
#include "screens/ThrowHint.h"
#include "screens/UIManager.h"

using namespace engine;

namespace {

constexpr int kKnifeSlots = 9;
// The icon's knife fills the sprite's width but for a thin margin: 36 wide draws it 33 wide.
constexpr Vec2 kKnifeIcon{36, 86};
constexpr float kKnifeSlotPitch = 94;

void buildPhaseIndicator(GameObject& hud) {
  GameObject& indicator = ui::create(hud, "PhaseIndicator");
  ui::place(indicator, ui::kBottom, {420, 190}, {0, -20});
  auto& phases = indicator.addComponent<StageManager>();
  widgets::localised(widgets::label(indicator, "StageCaption", "STAGE", 34, ui::kTop, {420, 44}, {0, 0}, palette::kMuted));
  phases.StageText = widgets::label(indicator, "StageText", "1", 64, ui::kTop, {420, 80}, {0, 40});
  for (int phase = 0; phase < 4; ++phase) {
    float x = -90.0f + 60.0f * static_cast<float>(phase);
    ui::Image& dot = widgets::icon(indicator, "Phase" + std::to_string(phase), "PhaseDot", ui::kBottom, {34, 34},
                                   {x, -4}, palette::kMuted);
    phases.Phase.emplace_back(dot);
  }
}

void buildKnifeIcons(GameObject& hud, Manager& manager) {
  GameObject& row = ui::create(hud, "KnifeIcons");
  ui::place(row, ui::kBottomLeft, {kKnifeIcon.x, kKnifeSlotPitch * kKnifeSlots}, {48, -150});
  for (int slot = 0; slot < kKnifeSlots; ++slot) {
    Vec2 position{0, -kKnifeSlotPitch * static_cast<float>(slot)};
    ui::Image& back = widgets::icon(row, "Back" + std::to_string(slot), "KnifeIconEmpty", ui::kBottom, kKnifeIcon, position);
    ui::Image& front = widgets::icon(row, "Front" + std::to_string(slot), "KnifeIcon", ui::kBottom, kKnifeIcon, position);
    manager.KnifeImageBack.emplace_back(back.gameObject());
    manager.KnifeImage.emplace_back(front.gameObject());
  }
}

void buildFreeHeart(GameObject& hud, UIManager& controller) {
  GameObject& heart = ui::create(hud, "FreeHeart");
  ui::place(heart, ui::kTopLeft, {300, 80}, {40, 130});
  controller.freeHtYes = widgets::icon(heart, "freeHtYes", "Icon_Heart", ui::kLeft, {64, 64}).gameObject();
  controller.freeHtNo = widgets::icon(heart, "freeHtNo", "Icon_HeartEmpty", ui::kLeft, {64, 64}).gameObject();
  ui::Text& caption = widgets::label(heart, "lifeLeft", "Free Heart", 32, ui::kLeft, {220, 64}, {80, 0}, palette::kMuted);
  caption.align = ui::TextAlign::Left;
  controller.lifeLeft = caption;
}

void buildApplePopUp(GameObject& hud, UIManager& controller) {
  ui::Text& popUp = widgets::label(hud, "ApplePopUp", "+1", 72, ui::kTop, {240, 100}, {0, 700}, palette::kYellow);
  // Dark brown reads on every wood, light or dark, and on the night sky.
  popUp.outline = 5;
  popUp.outlineColour = palette::kOutline;
  popUp.gameObject().addComponent<Animator>()
      .add(AnimationPresets::shared("ApplePopUp"))
      .setDefaultState("Rise");
  popUp.gameObject().setActive(false);
  controller.scoreText = popUp.gameObject();
}

// Between the target and the knife in hand, where the eye goes before the first throw, and clear
// of the knife icons along the left edge.
void buildThrowHint(GameObject& hud) {
  GameObject& holder = ui::create(hud, "ThrowHint");
  ui::stretch(holder);
  holder.addComponent<ThrowHint>();
  ui::Text& hint = widgets::localised(
      widgets::label(holder, "Hint", "Tap to throw", 76, ui::kTop, {760, 110}, {0, 1190}, palette::kWhite));
  hint.outline = 4;
  hint.outlineColour = palette::kNight;
  hint.gameObject().addComponent<Animator>()
      .add(AnimationPresets::shared("ThrowHint"))
      .setDefaultState("Breathe");
  hint.gameObject().setActive(false);
}

}  // namespace

namespace layout {

GameObject& buildHud(GameObject& canvas, Manager& manager, UIManager& controller) {
  GameObject& hud = ui::create(canvas, "Hud");
  ui::stretch(hud);
  ui::Text& overall = widgets::label(hud, "OverallScore", "0", 56, ui::kTopLeft, {300, 80}, {40, 40});
  overall.align = ui::TextAlign::Left;
  overall.gameObject().addComponent<score>();
  buildPhaseIndicator(hud);
  buildFreeHeart(hud, controller);
  buildKnifeIcons(hud, manager);
  buildThrowHint(hud);
  buildApplePopUp(hud, controller);
  return hud;
}

void buildTopBar(GameObject& canvas) {
  widgets::appleBalance(canvas, "TopBar", 30).gameObject().addComponent<AppleCounter>();
}

}  // namespace layout
