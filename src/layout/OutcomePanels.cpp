// What the game manager shows when a phase, a stage or an attempt ends: the perfect-phase
// banner, the stage result, the game-over screen, the continue offer and the promotion panel.
#include "engine/anim/Animator.h"
#include "gameplay/Manager.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"

using namespace engine;
using anim::Ease;
using anim::State;
using anim::Track;

namespace {

void addPopIn(GameObject& element) {
  element.addComponent<Animator>()
      .add(State("PopIn").track(Track::localScale().key(0, {0.6f, 0.6f, 1}).key(0.35f, {1, 1, 1}, Ease::BackOut)))
      .setDefaultState("PopIn");
}

GameObject& buildGreatPanel(GameObject& canvas) {
  GameObject& banner = ui::create(canvas, "GreatPanel");
  ui::place(banner, ui::kTop, {760, 200}, {0, 1130});
  ui::Image& rays = widgets::icon(banner, "Rays", "Rays", ui::kCentre, {420, 420});
  rays.gameObject().addComponent<Animator>()
      .add(State("Spin").track(Track::localRotation().key(0, 0).key(6, 360)).looping())
      .setDefaultState("Spin");
  widgets::label(banner, "Caption", "PERFECT!", 96, ui::kCentre, {760, 140}, {}, palette::kYellow);
  addPopIn(banner);
  banner.setActive(false);
  return banner;
}

GameObject& buildResultCard(GameObject& canvas, const std::string& name, const std::string& title, Colour titleColour) {
  GameObject& card = widgets::modal(canvas, name, {900, 1100});
  addPopIn(card);
  widgets::label(card, "Title", title, 84, ui::kTop, {820, 120}, {0, 60}, titleColour);
  return card;
}

}  // namespace

namespace screens {

void buildOutcomePanels(GameObject& canvas, Manager& manager) {
  manager.GreatPanel = buildGreatPanel(canvas);

  GameObject& win = buildResultCard(canvas, "WinPanel", "Level Up", palette::kYellow);
  for (int star = 0; star < 3; ++star)
    widgets::icon(win, "Star" + std::to_string(star + 1), "Star", ui::kTop, {200, 200},
                  {-230.0f + 230.0f * static_cast<float>(star), star == 1 ? 210.0f : 250.0f});
  manager.WinPanel = *win.parent();

  GameObject& over = buildResultCard(canvas, "GameOverPanel", "Game Over", palette::kPink);
  manager.GameOverPanel = *over.parent();

  GameObject& offer = buildResultCard(canvas, "FillTimmer", "Continue?", palette::kWhite);
  manager.FillTimmer = *offer.parent();
}

}  // namespace screens
