/*
 * Builds tracks of key frames and samples them. Each factory ties a property to the value type its
 * keys must have, and the builder turns those values into four channels for addKey. That keeps the
 * keys sorted by time, which sample() needs for its binary search; it then blends the two keys
 * around the asked time with the later key's ease.
 */
#include "engine/anim/Track.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::anim {

const char* propertyName(Property property) {
  switch (property) {
    case Property::LocalPosition:
      return "local position";
    case Property::LocalPositionX:
      return "local position x";
    case Property::LocalPositionY:
      return "local position y";
    case Property::LocalRotation:
      return "local rotation";
    case Property::LocalScale:
      return "local scale";
    case Property::Colour:
      return "colour";
    case Property::Alpha:
      return "alpha";
    case Property::Shown:
      return "shown flag";
  }
  return "unknown property";
}

TrackOf<Vec3> Track::localPosition(std::string path) {
  return TrackOf<Vec3>(Track(std::move(path), Property::LocalPosition));
}
TrackOf<float> Track::localPositionX(std::string path) {
  return TrackOf<float>(Track(std::move(path), Property::LocalPositionX));
}
TrackOf<float> Track::localPositionY(std::string path) {
  return TrackOf<float>(Track(std::move(path), Property::LocalPositionY));
}
TrackOf<float> Track::localRotation(std::string path) {
  return TrackOf<float>(Track(std::move(path), Property::LocalRotation));
}
TrackOf<Vec3> Track::localScale(std::string path) {
  return TrackOf<Vec3>(Track(std::move(path), Property::LocalScale));
}
TrackOf<Colour> Track::colour(std::string path) { return TrackOf<Colour>(Track(std::move(path), Property::Colour)); }
TrackOf<float> Track::alpha(std::string path) { return TrackOf<float>(Track(std::move(path), Property::Alpha)); }
TrackOf<bool> Track::shown(std::string path) { return TrackOf<bool>(Track(std::move(path), Property::Shown)); }

void Track::addKey(float time, Sample value, Ease ease) {
  // One bad channel rejects the whole key, since a NaN would spread into every value blended from
  // it.
  bool finiteValue = std::all_of(value.begin(), value.end(), [](float channel) { return std::isfinite(channel); });
  if (!std::isfinite(time) || time < 0.0f || !finiteValue) {
    std::ostringstream text;
    text << "a key of the " << propertyName(property_) << " track on \"" << path_ << "\" at " << time
         << " s is left out: keys need a time from 0 on and finite values";
    Log::warning(text.str());
    return;
  }
  // Two keys of equal time make a jump: sampling just before that time heads for the first of
  // them, and sampling at it starts from the second.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& key) { return t < key.time; });
  keys_.insert(after, Key{time, value, ease});
}

Sample Track::sample(float time) const {
  if (keys_.empty()) return {};
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& key) { return t < key.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Key& from = *(next - 1);
  const Key& to = *next;
  // The search gives from.time <= time < to.time, so the divisor is above zero and the fraction
  // stays below 1. With keys of 10 at 0.2 s and 30 at 0.6 s, the later with Ease::In, time 0.4
  // gives fraction 0.5, weight 0.25 and value 15.
  float weight = eased(to.ease, (time - from.time) / (to.time - from.time));
  Sample value;
  for (size_t channel = 0; channel < value.size(); ++channel)
    value[channel] = from.value[channel] + (to.value[channel] - from.value[channel]) * weight;
  return value;
}

}  // namespace engine::anim
