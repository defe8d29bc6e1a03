#pragma once
// A bot that plays the game through the real controls: it taps the play field when a throw is
// safe, and presses Play, Next, a continue or Restart on the screens between phases. It counts
// what happens per stage and can stop after a number of stages.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class AutoPlayer : public engine::Behaviour<AutoPlayer> {
 public:
  static inline engine::Ref<AutoPlayer> Instance;
  int stagesToPlay = 0;  // 0 plays on until the program ends

  struct StageRecord {
    int stage = 0;
    int attempts = 1;
    int throws = 0;
    int failures = 0;
    int apples = 0;
    int stars = 0;
  };
  int stagesCompleted() const { return completed_; }
  const StageRecord& current() const { return record_; }

  void awake() override { Instance = this; }
  void update() override;

 private:
  bool pressIfShown(std::string_view path);
  void press(engine::GameObject& element);
  bool handleScreens();
  void playPhase();
  void finishStage(engine::GameObject& results);
  void printSummary() const;

  StageRecord record_;
  StageRecord totals_{0, 0, 0, 0, 0, 0};
  int completed_ = 0;
  int cooldownFrames_ = 0;
  int steadyFrames_ = 0;
  float lastSpeed_ = -1;
  bool lastRight_ = false;
  bool failureCounted_ = false;
  bool resultsCounted_ = false;
  long frames_ = 0;
};
