/*
 * Plays animator states in small scenes for a counted number of frames and compares what they
 * wrote with values worked out by hand. Each test builds its scene in the callback given to
 * Harness, with a default state so that playing starts without a call to play. Harness::frames
 * then advances the clock at 60 frames a second, and the checks read transforms or TintProbe
 * colours back from the objects. Frame counts add up within a test, so a step inserted early moves
 * each later sample.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "SceneLookup.h"
#include "TintProbe.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using engine::Animator;
using engine::Colour;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;
using engine::anim::Ease;
using engine::anim::State;
using engine::anim::Track;
using testing_support::Harness;

namespace {

void expectColourNear(Colour actual, Colour expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f);
  EXPECT_NEAR(actual.g, expected.g, 1e-3f);
  EXPECT_NEAR(actual.b, expected.b, 1e-3f);
  EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

}  // namespace

TEST(AnimatorInterpolation, EachEaseShapesTheWayBetweenTwoKeys) {
  struct Row {
    const char* name;
    Ease ease;
    std::array<float, 4> x;  // at 0.25 s, 0.5 s, 0.75 s, and after the end
  };
  // With t as the fraction of the segment, In is t squared and Out is 1 - (1 - t) squared, so at
  // 0.25 they give 6.25 and 43.75. BackOut passes 100 before it settles, and Step stays on the
  // first key until the second is reached.
  const Row rows[] = {
      {"Linear", Ease::Linear, {25.0f, 50.0f, 75.0f, 100.0f}},
      {"In", Ease::In, {6.25f, 25.0f, 56.25f, 100.0f}},
      {"Out", Ease::Out, {43.75f, 75.0f, 93.75f, 100.0f}},
      {"InOut", Ease::InOut, {12.5f, 50.0f, 87.5f, 100.0f}},
      {"BackOut", Ease::BackOut, {81.741f, 108.770f, 106.414f, 100.0f}},
      {"Step", Ease::Step, {0.0f, 0.0f, 0.0f, 100.0f}},
  };
  Harness harness({[&](Scene& scene) {
    for (const Row& row : rows)
      scene.create(row.name)
          .addComponent<Animator>()
          .add(State("Slide").track(Track::localPositionX().key(0, 0).key(1, 100, row.ease)))
          .setDefaultState("Slide");
  }});
  const int framesToReach[] = {15, 30, 45, 70};
  for (size_t column = 0; column < 4; ++column) {
    // frames counts from the current frame, so the totals become steps of 15, 15, 15 and 25; the
    // last total, 70, lies past the one-second end.
    harness.frames(framesToReach[column] - (column ? framesToReach[column - 1] : 0));
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " at frame " + std::to_string(framesToReach[column]));
      EXPECT_NEAR(object(harness, row.name).transform.localPosition.x, row.x[column], 0.01f);
    }
  }
}

TEST(AnimatorInterpolation, EachKeyEasesItsOwnSegmentOnEveryChannel) {
  Harness harness({[](Scene& scene) {
    GameObject& hero = scene.create("Hero");
    hero.addComponent<TintProbe>();
    scene.create("Glow", &hero).addComponent<TintProbe>(Colour{0.2f, 0.4f, 0.6f, 1.0f});
    // An ease belongs to the key that ends its segment: Ease::In on the key at 2 s shapes the way
    // from 1 s to 2 s and leaves the first second linear.
    hero.addComponent<Animator>()
        .add(State("Move")
                 .track(Track::localPosition().key(0, {0, 0, 0}).key(1, {100, -50, 10}).key(2, {100, 50, 10}, Ease::In))
                 .track(Track::localRotation().key(0, 0).key(1, 90))
                 // A track may start late: until its first key it holds that key's value.
                 .track(Track::localScale().key(0.5f, {2, 2, 1}).key(1.5f, {4, 4, 1}))
                 .track(Track::colour().key(0, Colour{1, 1, 1, 1}).key(1, Colour{0, 0.5f, 1, 0}))
                 .track(Track::alpha("Glow").key(0, 1).key(1, 0)))
        .setDefaultState("Move");
  }});
  GameObject& hero = object(harness, "Hero");
  EXPECT_EQ(hero.transform.localScale, (Vec3{2, 2, 1})) << "the pose of time 0 is set when the state is played";

  harness.frames(30);  // 0.5 s
  const engine::Transform& pose = hero.transform;
  EXPECT_NEAR(pose.localPosition.x, 50, 1e-3f);
  EXPECT_NEAR(pose.localPosition.y, -25, 1e-3f);
  EXPECT_NEAR(pose.localPosition.z, 5, 1e-3f);
  EXPECT_NEAR(pose.localEulerAngles.z, 45, 1e-3f);
  EXPECT_NEAR(pose.localScale.x, 2, 1e-3f);
  expectColourNear(hero.getComponent<TintProbe>()->colour(), {0.5f, 0.75f, 1, 0.5f});
  // The alpha track halves a and leaves the red, green and blue given to the probe as they were.
  expectColourNear(object(harness, "Hero/Glow").getComponent<TintProbe>()->colour(), {0.2f, 0.4f, 0.6f, 0.5f});

  harness.frames(60);  // 1.5 s: the second segment eases in
  EXPECT_NEAR(pose.localPosition.x, 100, 1e-3f);
  // Half way through the segment In gives 0.25, so y is -50 + 0.25 * 100 = -25; a linear segment
  // would be at 0.
  EXPECT_NEAR(pose.localPosition.y, -25, 1e-2f);
  EXPECT_NEAR(pose.localScale.y, 4, 1e-2f);
  expectColourNear(hero.getComponent<TintProbe>()->colour(), {0, 0.5f, 1, 0});
}

TEST(AnimatorInterpolation, AnOvershootingEaseKeepsColourChannelsInRange) {
  Harness harness({[](Scene& scene) {
    GameObject& badge = scene.create("Badge");
    badge.addComponent<TintProbe>();
    badge.addComponent<Animator>()
        .add(State("Glow").track(
            Track::colour().key(0, Colour{0, 0, 0, 0}).key(0.5f, Colour{1, 0.5f, 1, 1}, Ease::BackOut)))
        .setDefaultState("Glow");
  }});
  // The fraction is 0.3 / 0.5 = 0.6, where BackOut gives about 1.099: red and alpha would pass 1
  // and are held there, while green reaches about 0.55, beyond its key of 0.5.
  harness.frames(18);  // 0.3 s, where the ease is past its target
  Colour colour = object(harness, "Badge").getComponent<TintProbe>()->colour();
  EXPECT_EQ(colour.r, 1.0f);
  EXPECT_GT(colour.g, 0.5f) << "only the channels past 1 are held back";
  EXPECT_LT(colour.g, 1.0f);
  EXPECT_EQ(colour.a, 1.0f);
}
