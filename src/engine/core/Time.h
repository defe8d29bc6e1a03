#pragma once
// Game time of the run: the frame's duration, scaled and unscaled clocks, the physics step
// and the time scale. A time scale of 0 pauses physics, animation and scaled waits.

namespace engine::Time {

constexpr float kFixedDeltaTime = 0.02f;

float deltaTime();          // scaled duration of the current frame
float unscaledDeltaTime();  // real duration of the current frame
double time();              // scaled seconds since the run began, at the start of this frame
double unscaledTime();
long frameCount();          // frames begun since the run began
// Whether the scaled clock has reached `moment`. Waits and delayed calls end at the first frame
// for which this holds; it allows for the rounding of a clock that sums float frame durations.
bool reached(double moment);
float timeScale();
void setTimeScale(float scale);

// Called by the application only.
void beginFrame(float unscaledDelta);
void reset();

}  // namespace engine::Time
