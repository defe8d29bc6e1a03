// The world poses a physics step pushes must be the very ones the objects' own transforms give,
// whichever order objects with shared, nested or no parents are asked in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/StepPoses.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

void expectSamePose(engine::physics::StepPoses& poses, const GameObject& object) {
  const engine::Affine2 own = object.worldMatrix();
  const engine::Affine2 pushed = poses.worldMatrix(object);
  // Bit for bit: a pose a rounding away would move a body that did not move.
  EXPECT_EQ(pushed.a, own.a) << object.name;
  EXPECT_EQ(pushed.b, own.b) << object.name;
  EXPECT_EQ(pushed.c, own.c) << object.name;
  EXPECT_EQ(pushed.d, own.d) << object.name;
  EXPECT_EQ(pushed.tx, own.tx) << object.name;
  EXPECT_EQ(pushed.ty, own.ty) << object.name;
  const engine::Vec2 position = poses.position(object);
  EXPECT_EQ(position.x, object.position().x) << object.name;
  EXPECT_EQ(position.y, object.position().y) << object.name;
  EXPECT_EQ(poses.rotation(object), object.rotation()) << object.name;
}

TEST(StepPoses, GiveEachObjectItsOwnWorldPoseInAnyOrderOfParents) {
  testing_support::Harness harness({[](engine::Scene&) {}});
  engine::Scene& scene = harness.scene();
  GameObject& target = scene.create("Target");
  target.transform = {{0.3f, 1.7f, 0}, {0, 0, 33.3f}, {1.25f, 0.8f, 1}};
  GameObject& stuck = scene.create("Stuck", &target);
  stuck.transform = {{0.1f, -0.9f, 0}, {0, 0, 171.0f}, {0.5f, 0.5f, 1}};
  GameObject& other = scene.create("OtherStuck", &target);
  other.transform = {{-0.7f, 0.2f, 0}, {0, 0, -12.5f}, {1, 1, 1}};
  GameObject& blade = scene.create("Blade", &stuck);
  blade.transform = {{0.05f, 0.4f, 0}, {0, 0, 7.0f}, {2, 1, 1}};
  GameObject& loose = scene.create("Loose");
  loose.transform = {{-2.0f, 3.0f, 0}, {0, 0, -0.0f}, {1, 1, 1}};

  // Siblings after one another share the kept parent; a child of another parent, and an object
  // without one, come between them.
  const std::vector<const GameObject*> order = {&stuck, &other, &blade, &stuck, &loose, &other, &target, &blade};
  for (int step = 0; step < 3; ++step) {
    engine::physics::StepPoses poses;  // one per step, as the world makes it
    for (const GameObject* object : order) expectSamePose(poses, *object);
    target.rotate(41.0f);
    stuck.transform.localPosition.x += 0.25f;
  }
}

}  // namespace
