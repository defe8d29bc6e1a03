/*
 * Collects the tracks, events and length of one state. Input that cannot be played is logged and
 * dropped, and the state is still returned so that a chain of calls goes on. Accepted tracks and
 * events pass their time to reach(), which keeps the latest one for length().
 */
#include "engine/anim/State.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::anim {

State& State::addTrack(const Track& track) {
  if (track.keys().empty()) {
    Log::warning("animation state \"" + name_ + "\": its " + propertyName(track.property()) + " track on \"" +
                 track.path() + "\" has no keys and is left out");
    return *this;
  }
  // An object that hides itself would stop its own animator; that is what an event is for.
  if (track.property() == Property::Shown && track.path().empty()) {
    Log::warning("animation state \"" + name_ +
                 "\": a shown-flag track must name an object below the animator's; it is left out");
    return *this;
  }
  tracks_.push_back(track);
  // The track was copied with the keys it has now, so its end time is final here.
  reach(track.endTime());
  return *this;
}

State& State::event(float time, std::string operation) {
  if (!std::isfinite(time) || time < 0.0f || operation.empty()) {
    std::ostringstream text;
    text << "animation state \"" << name_ << "\": the event \"" << operation << "\" at " << time
         << " s is left out: events need an operation and a time from 0 on";
    Log::warning(text.str());
    return *this;
  }
  // Inserting after events of equal time keeps those in the order they were added.
  // Animator::fireEvents stops at the first event past its range, so it relies on this sorting.
  auto after = std::upper_bound(events_.begin(), events_.end(), time,
                                [](float t, const Event& event) { return t < event.time; });
  events_.insert(after, Event{time, std::move(operation)});
  reach(time);
  return *this;
}

State& State::length(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    std::ostringstream text;
    text << "animation state \"" << name_ << "\": a length of " << seconds << " s is ignored";
    Log::warning(text.str());
    return *this;
  }
  askedLength_ = seconds;
  warnIfCutShort();
  return *this;
}

State& State::looping(bool loops) {
  loops_ = loops;
  return *this;
}

// With a last key at 0.3 s, an asked length of 1 gives 1 s and an asked length of 0.2 still gives
// 0.3 s.
float State::length() const { return std::max(askedLength_.value_or(0.0f), lastKeyOrEvent_); }

void State::reach(float time) {
  if (time <= lastKeyOrEvent_) return;
  lastKeyOrEvent_ = time;
  warnIfCutShort();
}

void State::warnIfCutShort() const {
  // Checked from both length() and reach(), so the warning comes whichever of the length and the
  // keys is given first.
  if (!askedLength_ || *askedLength_ >= lastKeyOrEvent_) return;
  std::ostringstream text;
  text << "animation state \"" << name_ << "\": its keys and events run to " << lastKeyOrEvent_
       << " s, past its length of " << *askedLength_ << " s, so it lasts " << lastKeyOrEvent_ << " s";
  Log::warning(text.str());
}

}  // namespace engine::anim
