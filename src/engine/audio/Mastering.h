#pragma once
// The last step of a finished effect: every effect of a game at the same loudness, under a peak
// ceiling, with short fades at both ends, so that effects neither clip nor jump out at the
// player nor click as they start and stop. Loudness is the RMS level over the stretch where the
// effect sounds, so that a short click and a long jingle are compared by what is heard.
#include "engine/audio/Clip.h"

namespace engine {

struct Mastering {
  float loudnessDb = -18.0f;  // RMS over the sounding part, in dB below full scale
  float ceilingDb = -1.0f;    // no sample goes above this
  float fadeSeconds = 0.003f; // at each end
  bool operator==(const Mastering&) const = default;
};

struct Loudness {
  float peak = 0;            // largest magnitude, full scale being 1
  int samplesAtFullScale = 0;  // clipped: at or beyond the 16-bit limit
  float soundingRms = 0;     // RMS from the first to the last sample within 40 dB of the peak
  float soundingSeconds = 0;
};

float decibels(float level);
float levelOf(float decibels);

Loudness measure(const Clip& clip);
// Brings the clip to the mastering's loudness. Peaks above the ceiling are rounded off by a soft
// limiter rather than cut, so a sharp attack keeps its shape while the body reaches the loudness.
void master(Clip& clip, const Mastering& mastering);

}  // namespace engine
