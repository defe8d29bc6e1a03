/*
 * Turns the fraction of time between two keys into the weight that Track::sample blends them by,
 * and converts curves to and from their names.
 */
#include "engine/anim/Ease.h"

#include <array>

namespace engine::anim {

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOut:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::BackOut: {
      // The usual overshoot constant: about 10% past the target at its peak.
      constexpr float kOvershoot = 1.70158f;
      // u runs from -1 to 0: at -1 the sum is 1 - 2.70158 + 1.70158 = 0, and at 0 it is 1.
      float u = t - 1.0f;
      return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
    }
    case Ease::Step:
      return t < 1.0f ? 0.0f : 1.0f;
  }
  return t;
}

const char* easeName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::In:
      return "In";
    case Ease::Out:
      return "Out";
    case Ease::InOut:
      return "InOut";
    case Ease::BackOut:
      return "BackOut";
    case Ease::Step:
      return "Step";
  }
  return "Linear";
}

std::optional<Ease> easeNamed(std::string_view name) {
  // A curve missing from this list cannot be found by name, even if easeName knows it.
  constexpr std::array kEases = {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::BackOut, Ease::Step};
  for (Ease ease : kEases)
    if (name == easeName(ease)) return ease;
  return std::nullopt;
}

}  // namespace engine::anim
