// The game-over screen with the attempt's score and apples, Restart, Home and Skip, and the
// skip offer it opens.
#include "engine/prefs/Prefs.h"
#include "engine/ui/PressGuard.h"
#include "layout/Localised.h"
#include "layout/OutcomeParts.h"
#include "layout/Palette.h"
#include "layout/Widgets.h"
#include "screens/GameoverPanel.h"
#include "screens/SkipStageControl.h"
#include "screens/WinPanel.h"
#include "screens/skipLevel.h"

using namespace engine;

namespace {

// Where the skip's confirmation starts, just below the cost.
constexpr float kConfirmTop = 440;

ui::Text& figure(GameObject& content, const std::string& name, const std::string& caption, const std::string& sprite,
                 float left) {
  GameObject& box = ui::create(content, name);
  ui::place(box, ui::kTop, {330, 280}, {left, 230});
  ui::addImage(box, palette::kPanelEdge, 40).raycastTarget = false;
  widgets::icon(box, "Icon", sprite, ui::kTop, {70, 70}, {0, 24});
  widgets::localised(widgets::label(box, "Caption", caption, 36, ui::kTop, {300, 50}, {0, 100}, palette::kMuted));
  return widgets::label(box, "Value", "0", 84, ui::kBottom, {300, 110}, {0, -20});
}

GameObject& buildSkipOffer(GameObject& canvas) {
  GameObject& content = outcome::card(canvas, "SkipOffer", "Skip stage", palette::kOrange, {860, 900});
  GameObject& panel = *content.parent();
  auto& skip = panel.addComponent<skipLevel>();
  widgets::localised(widgets::label(content, "Explain", "Unlock the next stage without playing this one.", 40, ui::kTop,
                                    {760, 120}, {0, 170}, palette::kMuted))
      .wrap = true;
  skip.showcost = outcome::appleFigure(content, "Price", "showcost", 320);

  GameObject& notice = ui::create(content, "insufficient");
  ui::place(notice, ui::kTop, {760, 120}, {0, 460});
  ui::addImage(notice, palette::kPink, 36).raycastTarget = false;
  widgets::localised(widgets::label(notice, "Caption", "Not enough apples", 38, ui::kLeft, {470, 100}, {30, 0}))
      .align = ui::TextAlign::Left;
  // What the player has, as an apple and its number.
  widgets::icon(notice, "Apple", "Icon_Apple", ui::kRight, {56, 56}, {-150, 0});
  ui::Text& balance = widgets::label(notice, "coinYouHave", "0", 44, ui::kRight, {110, 100}, {-30, 0});
  balance.align = ui::TextAlign::Left;
  skip.coinYouHave = balance;
  skip.insufficient = notice;
  notice.setActive(false);

  Ref<skipLevel> handler(skip);
  ui::Button& skipButton =
      outcome::textButton(content, "Skip", "Skip", palette::kOrange, ui::kBottom, {480, 150}, {0, -80});
  outcome::addClose(content);

  // Paying is confirmed first, and the confirmation only opens when the balance covers the cost.
  // It lies over the offer's own controls and leaves the title and the cost in view.
  GameObject& confirm = ui::create(content, "Confirm");
  ui::stretch(confirm, {0, kConfirmTop, 0, 0});
  ui::addImage(confirm, palette::kPanel, 48);
  widgets::localised(widgets::label(confirm, "Question", "Pay the apples and skip?", 52, ui::kTop, {760, 140}, {0, 20}))
      .wrap = true;
  Ref<GameObject> confirmation(confirm);
  widgets::confirmation(confirm, widgets::calling(handler, &skipLevel::OnSkip), widgets::hiding(confirmation), 80);
  confirm.setActive(false);
  skipButton.onClick = [handler, confirmation] {
    if (!handler) return;
    handler->OnCLickSkip();
    if (handler->canPay() && confirmation) confirmation->setActive(true);
  };
  return panel;
}

}  // namespace

namespace outcome {

GameObject& buildGameOver(GameObject& canvas, const layout::OutcomeWorld& world) {
  GameObject& content = card(canvas, "GameOverPanel", "Game Over", palette::kPink, {900, 1100});
  GameObject& panel = *content.parent();
  // The screen's own texts are filled before the result component clears the counters.
  auto& over = panel.addComponent<GameoverPanel>();
  over.Obsticles = world.obstacles;
  over.WinParticles = world.loseParticles;
  over.scoreText = figure(content, "KnifeScore", "Score", "KnifeIcon", -180);
  over.rewardText = figure(content, "Apples", "Apples", "Icon_Apple", 180);
  auto& results = panel.addComponent<WinPanel>();
  results.win = 0;

  Ref<WinPanel> handler(results);
  textButton(content, "Restart", "Restart", palette::kGreen, ui::kBottom, {560, 150}, {0, -260}).onClick =
      widgets::calling(handler, &WinPanel::OnClickRestart);
  widgets::iconButton(content, "Home", "Icon_Home", palette::kPanelEdge, ui::kBottomLeft, 130, {60, -70}).onClick =
      widgets::calling(handler, &WinPanel::OnClickHome);
  GameObject& skipOffer = buildSkipOffer(canvas);
  Ref<GameObject> offer(skipOffer);
  // The rest of the bottom row beside Home.
  ui::Button& skip =
      textButton(content, "Skip", "Skip stage", palette::kOrange, ui::kBottomRight, {620, 130}, {-60, -70});
  skip.onClick = widgets::showing(offer);
  panel.addComponent<SkipStageControl>().Control = skip.gameObject();

  // A tap meant for the continue offer, which this screen replaces, must not land on Restart.
  GameObject& cover = ui::create(panel, "PressGuard");
  ui::stretch(cover);
  ui::addImage(cover, Colour{0, 0, 0, 0});
  panel.addComponent<ui::PressGuard>().cover = cover;
  return panel;
}

}  // namespace outcome
