/*
 * Scans a clip for its largest sample magnitude, 0 for an empty clip.
 */
#include "engine/audio/Clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Clip::peak() const {
  float loudest = 0.0f;
  for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
  return loudest;
}

}  // namespace engine
