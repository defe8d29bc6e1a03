#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/PropertyWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// A loop shorter than this would spin through passes without end.
constexpr float kShortestLoop = 0.001f;
// A stalled frame or a huge time scale plays at most this many passes of a loop at once.
constexpr int kMostPassesPerAdvance = 64;

}  // namespace

Animator::Animator(const Animator& other)
    : Behaviour<Animator>(other), states_(other.states_), defaultState_(other.defaultState_) {}

Animator& Animator::add(anim::State state) { return add(std::make_shared<const anim::State>(std::move(state))); }

Animator& Animator::add(std::shared_ptr<const anim::State> shared) {
  if (shared->name().empty()) {
    Log::warning("an animation state without a name is left out");
    return *this;
  }
  if (shared->loops() && shared->length() < kShortestLoop) {
    Log::warning("animation state \"" + shared->name() + "\" loops but has no length; it plays once");
    auto once = std::make_shared<anim::State>(*shared);
    once->looping(false);
    shared = std::move(once);
  }
  auto same = std::find_if(states_.begin(), states_.end(),
                           [&](const auto& existing) { return existing->name() == shared->name(); });
  if (same != states_.end()) {
    *same = std::move(shared);
  } else {
    states_.push_back(std::move(shared));
  }
  return *this;
}

Animator& Animator::setDefaultState(std::string stateName) {
  defaultState_ = std::move(stateName);
  // An animator added to an object already on screen had its onEnable before it had states.
  if (isActiveAndEnabled() && !scene().building()) play(defaultState_);
  return *this;
}

void Animator::play(const std::string& stateName) {
  auto found =
      std::find_if(states_.begin(), states_.end(), [&](const auto& state) { return state->name() == stateName; });
  if (found == states_.end()) {
    Log::debug(describe() + " has no state \"" + stateName + "\" to play");
    return;
  }
  playing_ = *found;
  time_ = 0.0f;
  passBegun_ = false;
  finished_ = false;
  ++serial_;
  targets_.clear();
  for (const anim::Track& track : playing_->tracks()) targets_.emplace_back(resolve(track));
  // At once, so that an object shown this frame is never drawn in the pose it had before.
  applyPose();
}

bool Animator::isPlaying(const std::string& stateName) const {
  return playing_ && !finished_ && playing_->name() == stateName;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return playing_ ? playing_->name() : none;
}

void Animator::onEnable() {
  if (!defaultState_.empty()) play(defaultState_);
}

void Animator::advanceAll(Scene& scene, float seconds) {
  // Events run game code that may hide, remove or add animators: the pass visits the animators
  // of its start that are still shown.
  scene.forEachInPass(kAnimationPass, [seconds](Component& animator) { static_cast<Animator&>(animator).advance(seconds); });
}

void Animator::advance(float seconds) {
  if (!playing_ || finished_ || !std::isfinite(seconds) || seconds <= 0.0f) return;
  // Held here so that an event replacing this state through add() cannot free it under us.
  std::shared_ptr<const anim::State> state = playing_;
  const unsigned serial = serial_;
  const float length = state->length();
  float remaining = seconds;
  if (state->loops() && remaining > length * kMostPassesPerAdvance)
    remaining = length * (kMostPassesPerAdvance - 1) + std::fmod(remaining, length);
  while (true) {
    bool fromStart = !passBegun_;
    passBegun_ = true;
    float end = time_ + remaining;
    bool wraps = state->loops() && end >= length;
    float reached = wraps ? length : std::min(end, length);
    if (!fireEvents(*state, time_, reached, fromStart, serial)) return;
    if (!wraps) {
      time_ = reached;
      break;
    }
    remaining = end - length;
    time_ = 0.0f;
    passBegun_ = false;
  }
  finished_ = !state->loops() && time_ >= length;
  applyPose();
}

bool Animator::fireEvents(const anim::State& state, float from, float to, bool fromStart, unsigned serial) {
  for (const anim::Event& event : state.events()) {
    if (event.time > to) break;
    if (event.time < from || (event.time == from && !fromStart)) continue;
    if (!gameObject().sendMessage(event.operation))
      reportOnce(Log::Level::Warning, describe() + ": no component of it has the operation \"" + event.operation +
                                          "\" that state \"" + state.name() + "\" calls");
    if (playbackChanged(serial)) return false;
  }
  return true;
}

void Animator::applyPose() {
  std::shared_ptr<const anim::State> state = playing_;
  const unsigned serial = serial_;
  const std::vector<anim::Track>& tracks = state->tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    GameObject* target = targets_[i].get();
    if (!target) continue;
    const anim::Track& track = tracks[i];
    if (!anim::writeProperty(track.property(), *target, track.sample(time_)))
      reportOnce(Log::Level::Debug, describe() + ": \"" + target->name + "\" has nothing tintable for the " +
                                        anim::propertyName(track.property()) + " track of state \"" + state->name() +
                                        "\"");
    // Showing or hiding an object runs its hooks, which may play another state here.
    if (serial != serial_) return;
  }
}

GameObject* Animator::resolve(const anim::Track& track) {
  if (track.path().empty()) return &gameObject();
  GameObject* target = gameObject().find(track.path());
  if (!target)
    reportOnce(Log::Level::Warning, describe() + ": state \"" + playing_->name() + "\" animates \"" + track.path() +
                                        "\", which is not below it");
  return target;
}

void Animator::reportOnce(Log::Level level, const std::string& text) {
  // A debug line written while quiet was never seen, so it is not spent.
  if (level == Log::Level::Debug && !Log::verbose()) return;
  if (!reported_.insert(text).second) return;
  if (level == Log::Level::Debug) {
    Log::debug(text);
  } else {
    Log::warning(text);
  }
}

std::string Animator::describe() const { return "the animator on \"" + gameObject().name + "\""; }

}  // namespace engine
