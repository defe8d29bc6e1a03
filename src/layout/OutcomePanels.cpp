// What the game manager shows when a phase, a stage or an attempt ends: the perfect-phase
// banner, the stage result, the game-over screen with the skip offer, and the continue offer.
#include "engine/anim/Animator.h"
#include "gameplay/Manager.h"
#include "layout/AnimationPresets.h"
#include "layout/OutcomeParts.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"

using namespace engine;

namespace {

GameObject& buildGreatPanel(GameObject& canvas) {
  GameObject& banner = ui::create(canvas, "GreatPanel");
  ui::place(banner, ui::kTop, {760, 200}, {0, 1130});
  ui::Image& rays = widgets::icon(banner, "Rays", "Rays", ui::kCentre, {420, 420});
  rays.gameObject().addComponent<Animator>()
      .add(AnimationPresets::shared("OutcomeRays"))
      .setDefaultState("Spin");
  widgets::localised(widgets::label(banner, "Caption", "PERFECT!", 96, ui::kCentre, {760, 140}, {}, palette::kYellow));
  outcome::addPopIn(banner);
  banner.setActive(false);
  return banner;
}

}  // namespace

namespace layout {

void buildOutcomePanels(GameObject& canvas, Manager& manager, const OutcomeWorld& world) {
  manager.GreatPanel = buildGreatPanel(canvas);
  manager.WinPanel = outcome::buildResultPanel(canvas, world);
  manager.GameOverPanel = outcome::buildGameOver(canvas, world);
  manager.FillTimmer = outcome::buildContinueOffer(canvas);
}

}  // namespace layout
