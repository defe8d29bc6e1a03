#pragma once
// Steps through the stage flow on the real scene: finishing a stage, failing a throw, pressing
// a panel's controls through the real pointer routing.
#include "support/PlaySession.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Whether a panel that has just opened still takes every press.
inline bool aPressGuardIsUp(PlaySession& game) {
  for (engine::ui::PressGuard* guard : game.scene().findAll<engine::ui::PressGuard>())
    if (guard->cover && guard->cover->activeInHierarchy()) return true;
  return false;
}

// Presses the element at `path` where a player would: at the centre of its rect on the canvas,
// once nothing lies over it for a moment.
inline void pressAt(PlaySession& game, const std::string& path) {
  // The loading screen of the first load lies over everything for its first seconds.
  engine::GameObject* loading = game.object("Canvas/LoadingScreen/Loading");
  for (int frame = 0; loading && loading->activeInHierarchy() && frame < 400; ++frame) game.harness().frames(1);
  for (int frame = 0; aPressGuardIsUp(game) && frame < 400; ++frame) game.harness().frames(1);
  engine::GameObject* element = game.object(path);
  ASSERT_NE(element, nullptr) << path;
  ASSERT_TRUE(element->activeInHierarchy()) << path << " is hidden";
  engine::ui::Rect rect = engine::ui::canvasRect(*element);
  game.harness().press({rect.x + rect.width / 2, rect.y + rect.height / 2});
  game.harness().frames(1);
}

inline std::string textOf(PlaySession& game, const std::string& path) {
  engine::GameObject* element = game.object(path);
  EXPECT_NE(element, nullptr) << path;
  auto* text = element ? element->getComponent<engine::ui::Text>() : nullptr;
  return text ? text->text : "";
}

// Plays the stage's last phase to its end with every knife stuck, after `prepare` has had its
// say on the cleared target, and waits for the result panel.
template <class Prepare>
void finishStage(PlaySession& game, int stage, Prepare prepare) {
  calculation::Stage = stage;
  calculation::Phase = 3;
  calculation::Playing = true;  // as the reloads after the first three phases left it
  game.play();
  clearTarget(game);
  prepare();
  throwWholePhase(game);
  game.harness().seconds(1.3f);
}
inline void finishStage(PlaySession& game, int stage) {
  finishStage(game, stage, [] {});
}

// Makes the next throw fail on a stuck knife and waits for what follows it.
inline void failAThrow(PlaySession& game) {
  clearTarget(game);
  game.target().KnifeStable[0]->setActive(true);
  bringToThrowLine(game, 22.5f);
  throwUntilFailure(game);
  game.harness().seconds(0.5f);
}

// Closes the promotion panel that results and game over show from stored stage 4 on.
inline void dismissPromotion(PlaySession& game) {
  if (game.manager().GameAd && game.manager().GameAd->activeSelf()) game.manager().GameAd->setActive(false);
}
