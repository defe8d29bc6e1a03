#pragma once
// Every panel of the game, opened the way a player opens it, in any of the six languages: the
// layout test checks each one and the screenshot program draws each one. A new panel is one
// line in panelTour().
#include <functional>
#include <string>
#include <vector>

#include "support/FlowSteps.h"
#include "engine/core/Scene.h"
#include "gameplay/state/Keys.h"
#include "screens/ScencManager.h"
#include "screens/loadingPanel.h"

namespace tour {

inline constexpr int kLanguages = 6;
inline const char* const kLanguageNames[kLanguages] = {"English", "French", "Russian", "Spanish", "Japanese",
                                                        "Indonesian"};
// A short name for file names: en, fr, ru, es, ja, id.
inline const char* const kLanguageCodes[kLanguages] = {"en", "fr", "ru", "es", "ja", "id"};

// A player some way into the game: stage 12 open with stars on the stages before it, a balance
// and a score of several digits, the second mission waiting for its claim. Then the scene is
// loaded again in `language`, as a later load of the run: the loading screen goes at once.
inline void startAs(PlaySession& game, int language) {
  using engine::Prefs;
  Prefs::setInt(Keys::LanguageIndex, language);
  Prefs::setInt(Keys::Stage, 12);
  Prefs::setInt(Keys::Apple, 1250);
  Prefs::setInt(Keys::overallscore, 48210);
  Prefs::setInt(Keys::Event, 5);
  for (int stage = 1; stage < 12; ++stage) Prefs::setInt(Keys::stageStar(stage), 1 + stage % 3);
  calculation::Stage = 0;
  loadingPanel::started = true;
  ScencManager::instance->ReStart();
  game.harness().frames(1);
}

// The first load after launch, with its tip.
inline void firstLoad(PlaySession& game) {
  loadingPanel::started = false;
  ScencManager::instance->ReStart();
  game.harness().frames(2);
}

inline void waitForLoading(PlaySession& game) {
  engine::GameObject* loading = game.object("Canvas/LoadingScreen/Loading");
  for (int frame = 0; loading && loading->activeInHierarchy() && frame < 400; ++frame) game.harness().frames(1);
}

// Lets pop-ins, countdown digits and star flights come to rest.
inline void settle(PlaySession& game) { game.harness().seconds(1.2f); }

// Presses the controls in turn, as a player would, then lets the panel come to rest.
inline void pressInTurn(PlaySession& game, const std::vector<std::string>& controls) {
  for (const std::string& control : controls) pressAt(game, "Canvas/" + control);
  settle(game);
}

inline void play(PlaySession& game) {
  waitForLoading(game);
  pressAt(game, "Canvas/MenuPanel/Play");
  game.harness().seconds(0.3f);
}

inline void failWith(PlaySession& game, int apples) {
  engine::Prefs::setInt(Keys::Apple, apples);
  play(game);
  failAThrow(game);
}

// The attempt ends: at once when the balance is below the continue price, else when the player
// declines the continue offer.
inline void gameOver(PlaySession& game, int stage, int apples) {
  calculation::Stage = stage;
  failWith(game, apples);
  if (game.manager().FillTimmer->activeSelf()) pressAt(game, "Canvas/FillTimmer/Card/Back");
  game.harness().frames(1);
  dismissPromotion(game);
  settle(game);
}

// The skip offer from the game-over screen, with `highest` as the highest unlocked stage, which
// sets the skip's cost.
inline void skipOffer(PlaySession& game, int highest, int apples) {
  engine::Prefs::setInt(Keys::Stage, highest);
  gameOver(game, std::min(highest, 3), apples);
  pressInTurn(game, {"GameOverPanel/Card/Skip"});
}

struct Panel {
  std::string name;  // as the failures and the screenshot files name it
  std::function<void(PlaySession&)> open;
};

inline std::function<void(PlaySession&)> fromHome(std::vector<std::string> controls) {
  return [controls](PlaySession& game) {
    waitForLoading(game);
    pressInTurn(game, controls);
  };
}
// Shows a panel that the game shows by itself (a claim, a newer version), then lets it settle.
inline std::function<void(PlaySession&)> showing(std::string panel) {
  return [panel](PlaySession& game) {
    waitForLoading(game);
    game.object("Canvas/" + panel)->setActive(true);
    game.harness().seconds(2);  // the reward's apples pop in a second after its pop-up
  };
}
inline void stageDone(PlaySession& game) {
  waitForLoading(game);
  finishStage(game, 3);
  game.harness().frames(1);
}

// One line per panel.
inline const std::vector<Panel>& panelTour() {
  static const std::vector<Panel> panels = {
      {"loading", [](PlaySession& game) { firstLoad(game); }},
      {"home", [](PlaySession& game) { waitForLoading(game); }},
      {"play", [](PlaySession& game) { play(game); }},
      {"pause", [](PlaySession& game) { play(game); pressInTurn(game, {"Hud/PauseButton"}); }},
      {"perfect", [](PlaySession& game) { play(game); game.manager().GreatPanel->setActive(true); }},
      {"continue", [](PlaySession& game) { failWith(game, 1250); game.harness().seconds(0.3f); }},
      {"gameover", [](PlaySession& game) { gameOver(game, 12, 0); }},
      {"skip", [](PlaySession& game) { skipOffer(game, 12, 40); }},
      {"skip-confirm", [](PlaySession& game) { skipOffer(game, 3, 60); pressInTurn(game, {"SkipOffer/Card/Skip"}); }},
      {"skip-short", [](PlaySession& game) { skipOffer(game, 12, 40); pressInTurn(game, {"SkipOffer/Card/Skip"}); }},
      {"result", [](PlaySession& game) { stageDone(game); dismissPromotion(game); settle(game); }},
      {"stages", fromHome({"MenuPanel/Levels"})},
      {"grid", fromHome({"MenuPanel/Levels", "LevelPanel/AllLevels"})},
      {"shop", fromHome({"MenuPanel/Shop"})},
      {"shop-buy", fromHome({"MenuPanel/Shop", "KnifeShop/Grid/Knife_4/KnifeUnlock_4"})},
      {"freeapples", fromHome({"MenuPanel/EarnApples"})},
      {"missions", fromHome({"MenuPanel/Missions"})},
      {"reward", showing("Missions/DonePopUp")},
      {"settings", fromHome({"MenuPanel/Settings"})},
      {"quit", [](PlaySession& game) { waitForLoading(game); game.harness().pressKey(engine::Key::Back); settle(game); }},
      {"update", showing("Update/UpdatePanel")},
      {"promotion", [](PlaySession& game) { stageDone(game); settle(game); }},
      {"moregames", fromHome({"MenuPanel/MoreGames"})},
  };
  return panels;
}

// Opens each panel of the tour in each language, every time in a fresh game, and hands the game
// over with the panel and the language index.
template <class Visit>
void visitEveryPanel(Visit visit) {
  for (const Panel& panel : panelTour())
    for (int language = 0; language < kLanguages; ++language) {
      PlaySession game;
      startAs(game, language);
      panel.open(game);
      visit(game, panel, language);
    }
}

}  // namespace tour
