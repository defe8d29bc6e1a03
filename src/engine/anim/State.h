#pragma once
// One named state of an Animator, built in layout code: tracks of key frames, events that call
// an operation by name at set times, a length, and whether it loops or holds its last frame.
//   State("PopIn").track(Track::localScale().key(0, {0, 0, 1}).key(0.3f, {1, 1, 1}, Ease::BackOut))
//                 .event(0.3f, "OnPoppedIn")
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Track.h"

namespace engine::anim {

struct Event {
  float time;
  std::string operation;
};

class State {
 public:
  explicit State(std::string name) : name_(std::move(name)) {}

  template <class Value>
  State& track(const TrackOf<Value>& keys) {
    return addTrack(keys.track());
  }
  // Calls `operation` on the animator's object (GameObject::sendMessage) as playback passes `time`.
  State& event(float time, std::string operation);
  // A state lasts until its last key or event, or longer when asked to here.
  State& length(float seconds);
  State& looping(bool loops = true);

  const std::string& name() const { return name_; }
  float length() const;
  bool loops() const { return loops_; }
  const std::vector<Track>& tracks() const { return tracks_; }
  const std::vector<Event>& events() const { return events_; }  // by time

 private:
  State& addTrack(const Track& track);
  void reach(float time);
  void warnIfCutShort() const;

  std::string name_;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
  std::optional<float> askedLength_;
  float lastKeyOrEvent_ = 0.0f;
  bool loops_ = false;
};

}  // namespace engine::anim
