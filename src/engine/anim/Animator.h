#pragma once
// Plays named states on its object and the objects below it: moves, turns, scales, tints, shows
// and hides them along key frames and calls operations by name at set times. The states are
// built in layout code and shared, unchanged, by clones; each animator keeps its own playback.
//   animator.add(State("PopIn").track(...).event(0.3f, "OnPoppedIn")).setDefaultState("PopIn");
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/State.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine {

class Animator : public Behaviour<Animator> {
 public:
  Animator() = default;
  // The copy of a cloned object: the same states and default state, and no playback yet.
  Animator(const Animator& other);

  // Adds a state; a state of the same name is replaced.
  Animator& add(anim::State state);
  // Adds a state that other animators may share.
  Animator& add(std::shared_ptr<const anim::State> state);
  // The state played from its start each time the object is shown; on an object already shown
  // (outside a scene build) it also starts at once.
  Animator& setDefaultState(std::string stateName);

  // Plays the state from its start, even the one already playing. An unknown name does nothing.
  void play(const std::string& stateName);
  // True while that state runs: always when it loops, until its end otherwise.
  bool isPlaying(const std::string& stateName) const;
  // The state played last, finished or not; empty before the first.
  const std::string& currentState() const;

  void onEnable() override;
  // Animators are what the animation pass of the frame visits, and nothing else is.
  unsigned framePasses() const final { return Behaviour<Animator>::framePasses() | kAnimationPass; }

  // Step 5 of the frame: every shown animator moves on by `seconds` of scaled time.
  static void advanceAll(Scene& scene, float seconds);

 private:
  void advance(float seconds);
  // False when an event changed the playback (another play, the object hidden or removed).
  bool fireEvents(const anim::State& state, float from, float to, bool fromStart, unsigned serial);
  void applyPose();
  GameObject* resolve(const anim::Track& track);
  bool playbackChanged(unsigned serial) const { return serial != serial_ || !isActiveAndEnabled(); }
  void reportOnce(Log::Level level, const std::string& text);
  std::string describe() const;

  std::vector<std::shared_ptr<const anim::State>> states_;
  std::string defaultState_;

  std::shared_ptr<const anim::State> playing_;
  std::vector<Ref<GameObject>> targets_;  // one per track of the playing state
  float time_ = 0.0f;
  bool passBegun_ = false;  // until the first advance of a pass, its events at time 0 are still due
  bool finished_ = false;
  unsigned serial_ = 0;  // counts plays, so that an event which plays a state is noticed
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
