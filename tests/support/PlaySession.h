#pragma once
// The real game in the test harness, with shortcuts to reach play and throw knives.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/calculation.h"
#include "layout/GameLayout.h"
#include "screens/UIManager.h"
#include "support/Harness.h"

class PlaySession {
 public:
  explicit PlaySession(std::uint64_t seed = 1) : harness_(tarvelo::gameDefinition(), seed) { harness_.frames(1); }
  PlaySession(const std::string& dataDir, std::uint64_t seed) : harness_(tarvelo::gameDefinition(), dataDir, seed) {
    harness_.frames(1);
  }

  testing_support::Harness& harness() { return harness_; }
  engine::Scene& scene() { return harness_.scene(); }
  Manager& manager() { return *Manager::Instance; }
  TargetRotation& target() { return *TargetRotation::Instance; }

  // Presses Play on the home screen (as its control does) and waits until taps are accepted.
  void play() {
    UIManager::Instance->OnClickPlay();
    harness_.seconds(0.25f);
  }
  // Frames of exactly one physics step each.
  void steps(int count) {
    for (int i = 0; i < count; ++i) harness_.app().frame(engine::Time::kFixedDeltaTime);
  }
  void tap() { manager().OnTap(); }
  // Stops the target where it is, so a throw's outcome depends only on what the test placed.
  void freezeTarget() {
    target().RotAngle = 0;
    target().cancelInvoke();
  }
  Knife* readyKnife() {
    engine::GameObject* knife = Movement::Instance ? Movement::Instance->Knife.get() : nullptr;
    return knife ? knife->getComponent<Knife>() : nullptr;
  }
  engine::GameObject* object(const std::string& path) { return scene().find(path); }

 private:
  testing_support::Harness harness_;
};

// Turns the target so that the rim position at `degrees` (counter-clockwise from straight down,
// as the layout places things) is right where the next knife arrives, and stops it there.
inline void bringToThrowLine(PlaySession& game, float degrees) {
  game.freezeTarget();
  game.target().gameObject().transform.localEulerAngles.z = -degrees;
}

// Throws the ready knife and runs the physics steps of its whole flight.
inline void throwKnife(PlaySession& game) {
  game.tap();
  game.steps(17);
}

inline void hideStuckKnives(PlaySession& game) {
  for (auto& holder : game.target().KnifeStable) holder->setActive(false);
}

// Takes everything off the target that a throw could touch, so a test places what it needs.
inline void clearTarget(PlaySession& game) {
  hideStuckKnives(game);
  for (auto& holder : game.target().AppleStable) holder->setActive(false);
  for (auto& slot : game.target().Letter) slot->setActive(false);
  game.target().Apple5->setActive(false);
}

// Throws the ready knife and runs physics steps until it fails; false when it never does.
inline bool throwUntilFailure(PlaySession& game) {
  game.tap();
  for (int step = 0; step < 17; ++step) {
    if (game.manager().pause) return true;
    game.steps(1);
  }
  return game.manager().pause;
}

inline constexpr float kTurnBetweenThrows = 40;

// Throws every knife of the phase, turning the stopped target 40 degrees clockwise after each,
// so the knives land side by side and leave the 120 degrees after the first landing free.
inline void throwWholePhase(PlaySession& game) {
  game.freezeTarget();
  while (game.manager().KnifeNum >= 0 && !game.manager().pause) {
    throwKnife(game);
    game.steps(2);
    game.target().gameObject().rotate(-kTurnBetweenThrows);
  }
}


// Puts `holder` (a rim piece laid out facing outward) alone on the cleared target, on the throw
// line, and throws one knife through it.
inline void throwThrough(PlaySession& game, engine::GameObject& holder) {
  clearTarget(game);
  holder.setActive(true);
  bringToThrowLine(game, holder.transform.localEulerAngles.z - 180);
  throwKnife(game);
}
