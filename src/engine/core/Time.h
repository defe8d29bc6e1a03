#pragma once
// Game time of the run: the frame's duration, scaled and unscaled clocks, the physics step
// and the time scale. A time scale of 0 pauses physics, animation and scaled waits.
#include <string_view>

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
// The scale game time runs at: 0 while anything holds it still, else the scale last set.
float timeScale();
void setTimeScale(float scale);

// Game time stands still while at least one reason holds it. Each reason counts once however
// often it is held, so a panel shown twice needs one release, and releasing one reason never
// lets time run while another still holds it.
void hold(std::string_view reason);
void release(std::string_view reason);

// Called by the application only.
void beginFrame(float unscaledDelta);
void reset();

}  // namespace engine::Time
