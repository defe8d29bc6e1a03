/*
 * Runs two independent timed effects. StarEffect moves its object in a coroutine begun at each
 * enable and deactivates it on arrival, while starFxController counts down in update and activates
 * one star per expired delay.
 */
#include "screens/StarEffects.h"

#include <string>

#include "engine/core/RequiredRefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {
constexpr float kArrivedSquaredDistance = 9.9999994e-11f;
constexpr float kStepSeconds = 0.01f;
}  // namespace

engine::Coroutine StarEffect::fly() {
  engine::GameObject& self = gameObject();
  while (true) {
    engine::Vec3 target = engine::present(*this, "starPos", starPos) ? starPos->position() : engine::Vec3{};
    // Compares squared lengths, so arrival means within about 0.00001 units. The object returns to
    // the origin before it is hidden, ready for another flight.
    if ((self.position() - target).squaredLength() < kArrivedSquaredDistance) {
      self.setPosition({0, 0, 0});
      self.setActive(false);
      co_return;
    }
    self.rotate(1);
    engine::Vec3 offset = target - self.position();
    float distance = offset.length();
    // Snapping to the target prevents overshoot: at speed 0.1, a distance of 0.25 shrinks to 0.15,
    // 0.05, then 0. The next pass sees the arrival.
    if (speed >= distance) {
      self.setPosition(target);
    } else {
      self.setPosition(self.position() + offset * (speed / distance));
    }
    co_await engine::WaitForSeconds{kStepSeconds};
  }
}

void starFxController::Reset() {
  for (auto& star : starFX)
    if (engine::present(*this, "starFX", star)) star->setActive(false);
  currentEa = 0;
  isEnd = false;
  currentDelay = delay;
}

void starFxController::update() {
  if (!isEnd) {
    currentDelay -= engine::Time::deltaTime();
    if (currentDelay <= 0) {
      // With ea 3 and delay 0.3, stars appear near 0.3, 0.6 and 0.9 seconds, and the fourth expiry
      // ends the reveal.
      if (currentEa == ea) {
        isEnd = true;
        currentEa = 0;
        currentDelay = delay;
      } else {
        currentDelay = delay;
        if (currentEa >= 0 && currentEa < static_cast<int>(starFX.size()) &&
            engine::present(*this, "starFX", starFX[static_cast<size_t>(currentEa)]))
          starFX[static_cast<size_t>(currentEa)]->setActive(true);
        currentEa += 1;
      }
    }
  }
  if (engine::Input::pressedThisFrame(engine::Key::Down)) Reset();
}

void StarEffect::requiredRefs(engine::RequiredRefs& refs) const { refs.need("starPos", starPos); }

void starFxController::requiredRefs(engine::RequiredRefs& refs) const {
  for (size_t i = 0; i < starFX.size(); ++i) refs.need("starFX[" + std::to_string(i) + "]", starFX[i]);
}
