#pragma once
// A bot that plays the game through the real controls, as a player of some skill would: it taps
// the play field to throw (PlayerModel), and on the screens between phases it presses what a
// player would press: Play, Next, the free heart or a paid continue, Restart, a skip after some
// lost attempts, the shop's buy control for the cheapest knife it can pay. It keeps a book of
// each attempt (RunBook), can stop after a number of stages and write a report of the run.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/PlayerModel.h"
#include "autoplay/RunBook.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class TargetRotation;

struct AutoplaySettings {
  int stagesToPlay = 0;  // 0 plays on until the program ends
  double skill = autoplay::PlayerModel::kPerfect;
  std::uint64_t seed = 0;
  int skipAfter = 0;  // pay the skip after this many lost attempts at a stage in a row; 0 never
  bool buy = false;   // buy the cheapest locked knife whenever the balance allows
  std::string reportFolder;  // empty: no report
};

class AutoPlayer : public engine::Behaviour<AutoPlayer> {
 public:
  static inline engine::Ref<AutoPlayer> Instance;

  void configure(const AutoplaySettings& settings);
  int stagesCompleted() const { return completed_; }
  // Non-zero once the run broke an invariant or its report disagreed with the store.
  int exitStatus() const { return exitStatus_; }

  void awake() override { Instance = this; }
  void update() override;

 private:
  // Something the bot sets out to do away from play, through the home screen.
  enum class Errand { None, ChooseStage, Shop };

  // Scene::find, remembered while the scene's hierarchy stands still (most frames): the bot
  // looks for a dozen screens and controls each frame. Paths are the bot's own literals.
  engine::GameObject* findOnScreen(std::string_view path);
  bool pressIfShown(std::string_view path);
  void press(engine::GameObject& element);
  bool handleScreens();
  bool handleContinueOffer();
  bool handleSkipOffer();
  bool savingForSkip(int stage) const;
  bool canPaySkip() const;
  bool handleGameOver(engine::GameObject& panel);
  void finishStage(engine::GameObject& results);
  bool runErrand();
  bool chooseStage();
  bool shop();
  void playPhase();
  void throwAsModelled(TargetRotation& target, engine::Vec2 from, float unitsPerStep);
  void tapPlayField();
  void endRun();

  AutoplaySettings settings_;
  std::optional<autoplay::PlayerModel> model_;
  std::optional<autoplay::RunBook> book_;
  int completed_ = 0;
  int cooldownFrames_ = 0;
  int steadyFrames_ = 0;
  float lastSpeed_ = -1;
  bool lastRight_ = false;
  bool failureCounted_ = false;
  bool resultsCounted_ = false;
  bool skipping_ = false;
  Errand errand_ = Errand::None;
  int stageToChoose_ = 0;
  std::string knifeOffered_;
  long frames_ = 0;
  int exitStatus_ = 0;

  // The modelled player's view of the target's motion: what it saw last, and changes still
  // unnoticed, each with the game time at which the player notices it.
  struct SeenMotion {
    double noticedAt;
    float speed;
    bool right;
  };
  std::deque<SeenMotion> unnoticed_;
  std::optional<SeenMotion> seen_;
  std::optional<double> tapAt_;  // game time of a planned tap
  double lookAgainAt_ = 0;       // after finding no gap in sight

  struct Found {
    std::string_view path;
    engine::GameObject* object;
  };
  std::vector<Found> found_;
  unsigned long foundAtChange_ = ~0ul;
  // The scene's change count and the errand when handleScreens last found no screen in front
  // of play (and not the menu): the screens' shown flags cannot have changed while both stand.
  unsigned long noScreenAtChange_ = ~0ul;
  Errand noScreenErrand_ = Errand::None;
};
