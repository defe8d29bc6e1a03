/*
 * Checks the life of a ParticleSystem: a burst comes out when its object is shown, flies and ages
 * with scaled time, and is gone when its lifetime ends or the object is hidden. Settings must be
 * in place before the object is shown, so the tests add the component to a hidden object, set it
 * up and then call setActive(true). The Harness then moves time on by frames or seconds, and the
 * last test reads drawn pixels through an OffscreenRenderer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSprites.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "support/OffscreenRenderer.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using testing_support::Harness;
using testing_support::OffscreenRenderer;
using testing_support::Pixel;
using namespace render_test;

namespace {

// Particles that all fly the same way at the same speed for the same time. The object is
// hidden, so the burst comes when the test shows it.
ParticleSystem& straightBurst(GameObject& object, int count, float speed, float degrees, float lifetime) {
  object.setActive(false);
  auto& system = object.addComponent<ParticleSystem>();
  system.count = count;
  // Each range has equal ends, so whatever is drawn from it is the same value, and the tests can
  // compute positions exactly.
  system.speed = {speed, speed};
  system.direction = degrees;
  system.spread = 0;
  system.lifetime = {lifetime, lifetime};
  return system;
}

// Gives 0 both for a fresh burst and for no particles at all, so callers that need particles check
// their number separately.
float ageOfOldest(const ParticleSystem& system) {
  float oldest = 0;
  for (const auto& particle : system.particles()) oldest = std::max(oldest, particle.age);
  return oldest;
}

}  // namespace

TEST(ParticleSystem, EveryShowingEmitsOneBurstOfCountParticles) {
  Harness harness{engine::Game{}};
  GameObject& effect = harness.scene().create("effect");
  effect.setActive(false);
  ParticleSystem& system = effect.addComponent<ParticleSystem>();
  system.count = 12;
  system.lifetime = {5, 5};
  harness.frames(3);
  EXPECT_TRUE(system.particles().empty()) << "nothing until it is shown";

  effect.setActive(true);
  // No frame has run since the object was shown: the burst is made within setActive itself.
  EXPECT_EQ(system.particles().size(), 12u);
  // The lifetime of 5 seconds far outlasts these frames, so a changed count would mean that
  // particles were emitted again.
  harness.frames(10);
  EXPECT_EQ(system.particles().size(), 12u);

  effect.setActive(false);
  EXPECT_TRUE(system.particles().empty());
  system.count = 30;
  effect.setActive(true);
  EXPECT_EQ(system.particles().size(), 30u) << "a new burst, not added to the last one";
  // An age above zero would betray a particle left over from the first burst.
  for (const auto& particle : system.particles()) EXPECT_EQ(particle.age, 0.0f);
}

TEST(ParticleSystem, ParticlesFlyFromTheObjectAndDieAtTheEndOfTheirLifetime) {
  Harness harness{engine::Game{}};
  GameObject& effect = harness.scene().create("effect");
  effect.transform.localPosition = {1, 2, 0};
  ParticleSystem& system = straightBurst(effect, 5, 3, 0, 0.5f);
  system.gravity = 10;
  effect.setActive(true);
  for (const auto& particle : system.particles()) EXPECT_EQ(particle.position, (Vec2{1, 2}));

  harness.frames(1);  // starts
  harness.seconds(0.25f);
  ASSERT_EQ(system.particles().size(), 5u);
  // Time moves in whole frames, so the real flying time is taken from the particles instead of
  // assuming 0.25.
  float flown = ageOfOldest(system);
  EXPECT_GT(flown, 0.2f);
  for (const auto& particle : system.particles()) {
    // With 0.25 seconds flown, x is 1 + 3 * 0.25 = 1.75 and the vertical speed is -2.5.
    EXPECT_NEAR(particle.position.x, 1 + 3 * flown, 1e-3f);
    EXPECT_NEAR(particle.velocity.y, -10 * flown, 1e-3f) << "gravity pulls down";
    EXPECT_LT(particle.position.y, 2);
  }
  effect.transform.localPosition = {-3, -3, 0};
  harness.frames(1);
  EXPECT_GT(system.particles()[0].position.x, 1) << "moving the object does not drag the particles";

  // Stops about one frame short of the lifetime: of the two frames taken off, one was already
  // spent after the move and the other is the margin. Three more frames then carry the particles
  // past 0.5 seconds.
  harness.seconds(0.5f - flown - 2 * Harness::kFrameSeconds);
  EXPECT_EQ(system.particles().size(), 5u);
  harness.frames(3);
  EXPECT_TRUE(system.particles().empty());
}

TEST(ParticleSystem, LifetimesAndSpeedsAreDrawnFromTheirRanges) {
  Harness harness{engine::Game{}};
  GameObject& effect = harness.scene().create("effect");
  effect.setActive(false);
  auto& system = effect.addComponent<ParticleSystem>();
  system.count = 200;
  system.speed = {1, 4};
  system.lifetime = {0.2f, 0.6f};
  system.direction = 90;
  // The spread is the full width of the fan: 90 around a direction of 90 gives angles from 45 to
  // 135 degrees, where y is at least as large as the absolute value of x.
  system.spread = 90;
  effect.setActive(true);
  for (const auto& particle : system.particles()) {
    EXPECT_GE(particle.lifetime, 0.2f);
    EXPECT_LE(particle.lifetime, 0.6f);
    float speed = particle.velocity.length();
    // The speed is worked out again from the two components, so rounding may put it slightly
    // outside the range.
    EXPECT_GE(speed, 1 - 1e-4f);
    EXPECT_LE(speed, 4 + 1e-4f);
    // Within 45 degrees of straight up.
    EXPECT_GE(particle.velocity.y, std::abs(particle.velocity.x) - 1e-4f);
  }
  harness.frames(1);
  // Lies inside the lifetime range of 0.2 to 0.6, so of 200 particles some have died and some have
  // not. The later 0.25 seconds bring the total past 0.6.
  harness.seconds(0.4f);
  EXPECT_GT(system.particles().size(), 0u);
  EXPECT_LT(system.particles().size(), 200u) << "some lived shorter than others";
  harness.seconds(0.25f);
  EXPECT_TRUE(system.particles().empty());
}

TEST(ParticleSystem, TheBurstTurnsWithItsObjectAndStopsWithScaledTime) {
  Harness harness{engine::Game{}};
  GameObject& parent = harness.scene().create("target");
  // The parent is turned and not the effect, so the burst has to use the rotation inherited from
  // it: a velocity of (2, 0) becomes (0, 2).
  parent.transform.localEulerAngles.z = 90;
  GameObject& effect = harness.scene().create("effect", &parent);
  ParticleSystem& system = straightBurst(effect, 3, 2, 0, 10);
  effect.setActive(true);
  for (const auto& particle : system.particles()) {
    EXPECT_NEAR(particle.velocity.x, 0, 1e-4f);
    EXPECT_NEAR(particle.velocity.y, 2, 1e-4f) << "+x turned by 90 degrees points up";
  }
  harness.frames(1);
  engine::Time::setTimeScale(0);
  Vec2 before = system.particles()[0].position;
  harness.frames(20);
  EXPECT_EQ(system.particles()[0].position, before);
  // The time scale is shared by the whole program; left at 0, it would freeze the tests that run
  // after this one.
  engine::Time::setTimeScale(1);
  harness.frames(1);
  EXPECT_GT(system.particles()[0].position.y, before.y);
}

TEST(ParticleSystem, AClonesSettingsAreCopiedButNotTheParticlesInFlight) {
  Harness harness{engine::Game{}};
  GameObject& effect = harness.scene().create("effect");
  ParticleSystem& original = straightBurst(effect, 7, 1, 45, 3);
  original.gravity = 4;
  original.sprite = "Spark";
  original.sortingOrder = 3;
  effect.setActive(true);
  // Ages the original's particles, so that copied ones could be told from a new burst by their
  // age.
  harness.frames(10);

  GameObject& copy = harness.scene().instantiate(effect);
  auto* cloned = copy.getComponent<ParticleSystem>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->count, 7);
  EXPECT_EQ(cloned->gravity, 4);
  EXPECT_EQ(cloned->sprite, "Spark");
  EXPECT_EQ(cloned->sortingOrder, 3);
  ASSERT_EQ(cloned->particles().size(), 7u) << "its own burst, as it is shown";
  EXPECT_EQ(ageOfOldest(*cloned), 0.0f);
  EXPECT_GT(ageOfOldest(original), 0.0f);

  // The copy takes over the hidden state too, and without being shown it has no burst.
  effect.setActive(false);
  GameObject& hiddenCopy = harness.scene().instantiate(effect);
  EXPECT_TRUE(hiddenCopy.getComponent<ParticleSystem>()->particles().empty());
}

TEST(ParticleSystem, ParticlesAreDrawnInTheWorldWithTheirColourOverLife) {
  TestSprites sprites;
  OffscreenRenderer offscreen(540, 960, sprites.path());
  Harness harness{engine::Game{}};
  GameObject& backdrop = harness.scene().create("backdrop");
  auto& square = backdrop.addComponent<engine::SpriteRenderer>("Square");
  // A 3 x 3 square around the origin reaches 1.5 units each way, so it lies behind the particles
  // at (1, 1).
  square.size = {3, 3};
  square.sortingOrder = 1;
  GameObject& effect = harness.scene().create("effect");
  effect.transform.localPosition = {1, 1, 0};
  // With a speed of 0 all four particles stay on the one point that is sampled.
  ParticleSystem& system = straightBurst(effect, 4, 0, 0, 1);
  system.sprite = "Square";
  system.startSize = 0.5f;
  system.endSize = 0.5f;
  system.startColour = kRed;
  system.endColour = kBlue;
  system.sortingOrder = 2;
  effect.setActive(true);

  EXPECT_EQ(offscreen.draw(harness.scene()).atWorld({1, 1}), Pixel::of(kRed));
  harness.frames(1);
  harness.seconds(0.5f);
  // Halfway from red to blue is (128, 0, 128); the tolerance of 12 allows for time stopping at a
  // whole frame and not at exactly half the life.
  Pixel halfway = offscreen.draw(harness.scene()).atWorld({1, 1});
  EXPECT_TRUE(halfway.near({128, 0, 128}, 12)) << int(halfway.r) << "," << int(halfway.g) << "," << int(halfway.b);

  system.sortingOrder = 0;
  EXPECT_EQ(offscreen.draw(harness.scene()).atWorld({1, 1}), Pixel::of(engine::Colour{})) << "under the backdrop now";
  harness.seconds(0.6f);
  // Back above the backdrop, so that seeing the backdrop's colour means the particles are gone and
  // not just hidden behind it.
  system.sortingOrder = 2;
  EXPECT_EQ(offscreen.draw(harness.scene()).atWorld({1, 1}), Pixel::of(engine::Colour{})) << "all gone";
}
