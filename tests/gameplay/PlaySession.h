#pragma once
// The real game in the test harness, with shortcuts to reach play and throw knives.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/calculation.h"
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
