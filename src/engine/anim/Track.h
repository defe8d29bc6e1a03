#pragma once
// The key frames of one property of one object at or below an Animator, and the value they give
// at any time of their state. Tracks are made through typed builders so that a key always fits
// its property:  Track::localScale("Star").key(0, {0, 0, 1}).key(0.3f, {1, 1, 1}, Ease::BackOut)
#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace engine::anim {

enum class Property { LocalPosition, LocalPositionX, LocalPositionY, LocalRotation, LocalScale, Colour, Alpha, Shown };

const char* propertyName(Property property);

// A value of any property as up to four channels: x y z, r g b a, or a single number.
using Sample = std::array<float, 4>;

struct Key {
  float time;
  Sample value;
  Ease ease;  // how the value travels to this key from the key before
};

template <class Value>
class TrackOf;

class Track {
 public:
  // `path` names the target below the animator's object ("Star/Glow"); empty is that object.
  static TrackOf<Vec3> localPosition(std::string path = {});
  static TrackOf<float> localPositionX(std::string path = {});
  static TrackOf<float> localPositionY(std::string path = {});
  static TrackOf<float> localRotation(std::string path = {});  // degrees about z
  static TrackOf<Vec3> localScale(std::string path = {});
  static TrackOf<Colour> colour(std::string path = {});  // all four channels of a Tintable
  static TrackOf<float> alpha(std::string path = {});    // only the alpha of a Tintable
  // Shows and hides an object below the animator's; its keys always step.
  static TrackOf<bool> shown(std::string path);

  const std::string& path() const { return path_; }
  Property property() const { return property_; }
  const std::vector<Key>& keys() const { return keys_; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  // Before the first key the first value, after the last key the last value.
  Sample sample(float time) const;

 private:
  template <class Value>
  friend class TrackOf;
  Track(std::string path, Property property) : path_(std::move(path)), property_(property) {}
  void addKey(float time, Sample value, Ease ease);

  std::string path_;
  Property property_;
  std::vector<Key> keys_;  // by time; keys of equal time keep the order they were given in
};

template <class Value>
class TrackOf {
 public:
  TrackOf& key(float time, Value value, Ease ease = Ease::Linear) requires(!std::is_same_v<Value, bool>) {
    track_.addKey(time, channels(value), ease);
    return *this;
  }
  TrackOf& key(float time, bool shown) requires std::is_same_v<Value, bool> {
    track_.addKey(time, {shown ? 1.0f : 0.0f, 0, 0, 0}, Ease::Step);
    return *this;
  }

  const Track& track() const { return track_; }

 private:
  friend class Track;
  explicit TrackOf(Track track) : track_(std::move(track)) {}
  static Sample channels(Vec3 value) { return {value.x, value.y, value.z, 0}; }
  static Sample channels(float value) { return {value, 0, 0, 0}; }
  static Sample channels(Colour value) { return {value.r, value.g, value.b, value.a}; }

  Track track_;
};

}  // namespace engine::anim
