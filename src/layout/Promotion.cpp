// The promotion panel over every other outcome screen: one promoted game on a card, a button
// that opens it and a close control.
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "services/GameAd.h"
#include "services/Settings.h"

using namespace engine;

namespace layout {

// The modal hands back its card, but the component goes on the card's parent, the whole panel, and
// that panel is what the caller gets to show and hide.
GameObject& buildPromotion(GameObject& canvas) {
  GameObject& card = widgets::modal(canvas, "GameAd", {900, 1300});
  GameObject& panel = *card.parent();
  auto& ad = panel.addComponent<GameAd>();
  // The icons are copied in the order of the settings while the panel is built, so one index means
  // the same game in both lists. With no promotions the list stays empty.
  for (const Promotion& game : Settings::current().promotions) ad.Icons.push_back(game.icon);

  widgets::localised(widgets::label(card, "Heading", "Try this game", 48, ui::kTop, {600, 80}, {0, 70}, palette::kMuted));
  // Icon, title and description are built blank and handed to GameAd, so they are not localised
  // like the fixed captions.
  ad.Icon = widgets::icon(card, "Icon", "", ui::kTop, {440, 440}, {0, 180});
  ad.Title = widgets::label(card, "Title", "", 76, ui::kTop, {820, 110}, {0, 660}, palette::kYellow);
  ui::Text& description = widgets::label(card, "Description", "", 46, ui::kTop, {780, 150}, {0, 790}, palette::kMuted);
  description.bold = false;
  description.wrap = true;
  ad._Disc = description;

  Ref<GameAd> handler(ad);
  GameObject& play = ui::create(card, "Play");
  ui::place(play, ui::kBottom, {660, 170}, {0, -80});
  widgets::localised(ui::addButton(play, "Play now", palette::kGreen, 64)).onClick =
      widgets::calling(handler, &GameAd::OnClickAd);

  // Close hides the whole panel, not just the card.
  Ref<GameObject> shown(panel);
  widgets::iconButton(card, "Close", "Icon_Close", palette::kPanelEdge, ui::kTopRight, 120, {-30, 30}).onClick =
      widgets::hiding(shown);
  return panel;
}

}  // namespace layout
