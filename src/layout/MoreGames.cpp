// The more-games panel: eight games in a grid of two columns, each button opening its game's
// page, with a close control; the home menu's More games control opens it.
#include <array>

#include "engine/core/Log.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/UIManager.h"
#include "services/More_game.h"
#include "services/Settings.h"

using namespace engine;

namespace {

// The builder reads this array and the two below with one index, so entry n of each belongs to the
// same game. Its loop runs to the size of this array, so the others must be at least as long.
constexpr std::array kOpeners = {&More_game::OpenGame1, &More_game::OpenGame2, &More_game::OpenGame3,
                                 &More_game::OpenGame4, &More_game::OpenGame5, &More_game::OpenGame6,
                                 &More_game::OpenGame7, &More_game::OpenGame8};
// Each game's title on its button comes from the settings, beside its link.
constexpr std::array kTitles = {&Settings::moreGame1Title, &Settings::moreGame2Title, &Settings::moreGame3Title,
                                &Settings::moreGame4Title, &Settings::moreGame5Title, &Settings::moreGame6Title,
                                &Settings::moreGame7Title, &Settings::moreGame8Title};
// White captions read on every one of them; no two neighbours share one.
constexpr std::array kTileColours = {palette::kBlue,   palette::kPink, palette::kOrange, palette::kGreen,
                                     palette::kPurple, palette::kBlue, palette::kPink,   palette::kOrange};
constexpr Vec2 kTileSize{370, 220};
// Eight tiles make four rows, with tops at 210, 460, 710 and 960; the last one ends at 1180,
// inside the card's height of 1240.
constexpr float kFirstRowTop = 210;
constexpr float kRowStep = 250;
// Measured from the card's middle to a tile's middle: with tiles 370 wide, 200 to each side leaves
// a gap of 30 between the columns, the same as between the rows.
constexpr float kColumnOffset = 200;

void addGameButton(GameObject& card, Ref<More_game> panel, size_t index) {
  const std::string number = std::to_string(index + 1);
  // Even indices go left and odd ones right, while the integer division below puts each pair in
  // one row: index 5 lands on the right of row 2, at 210 + 2 * 250 = 710.
  const float column = index % 2 == 0 ? -kColumnOffset : kColumnOffset;
  const float top = kFirstRowTop + kRowStep * static_cast<float>(index / 2);
  GameObject& tile = ui::create(card, "OpenGame" + number);
  ui::place(tile, ui::kTop, kTileSize, {column, top});
  ui::addImage(tile, kTileColours[index], 40);
  widgets::icon(tile, "Icon", "Icon_Play", ui::kTop, {96, 96}, {0, 24});
  // Unlike the panel's heading, a game's title is not passed through localised, so it reads as the
  // settings give it.
  widgets::label(tile, "Caption", Settings::current().*kTitles[index], 48, ui::kBottom, {340, 80}, {0, -20});
  auto open = kOpeners[index];
  tile.addComponent<ui::Button>().onClick = [panel, open] {
    if (panel) (panel.get()->*open)();
  };
}

}  // namespace

namespace layout {

GameObject& buildMoreGames(GameObject& canvas, UIManager& controller) {
  GameObject& card = widgets::modal(canvas, "More_game", {900, 1240});
  // The card's parent is the whole panel, and that is the object the close and menu controls hide
  // and show.
  GameObject& panel = *card.parent();
  Ref<More_game> games(panel.addComponent<More_game>());
  widgets::localised(widgets::label(card, "Title", "More games", 72, ui::kTop, {620, 120}, {0, 45}, palette::kYellow));
  for (size_t i = 0; i < kOpeners.size(); ++i) addGameButton(card, games, i);

  Ref<GameObject> shown(panel);
  widgets::iconButton(card, "Close", "Icon_Close", palette::kPanelEdge, ui::kTopRight, 120, {-30, 30}).onClick =
      widgets::hiding(shown);
  // The home menu has to be built before this call. Without it the panel is still made and
  // returned, but no control here opens it.
  if (controller.MenuPanel)
    widgets::iconButton(*controller.MenuPanel, "MoreGames", "Icon_MoreGames", palette::kPurple, ui::kBottomRight, 130,
                        {-60, -590})
        .onClick = widgets::showing(shown);
  else
    Log::warning("more games: the home menu is not built yet, so it has no More games control");
  return panel;
}

}  // namespace layout
