// The poses kept for the pushes of a step are those that worldMatrix() and rotation() give, to
// the bit, for objects at every depth and for the second look at a parent as for the first.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/StepPoses.h"
#include "support/Harness.h"

namespace engine {
namespace {

bool same(const Affine2& a, const Affine2& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(StepPoses, AreTheWorldPosesOfTheObjectsToTheBit) {
  std::vector<GameObject*> objects;
  testing_support::Harness harness({[&](Scene& scene) {
    GameObject& target = scene.create("Target");
    target.transform.localPosition = {0.25f, 2.5f, 0};
    target.transform.localScale = {1.25f, 1.25f, 1};
    GameObject& holder = scene.create("Holder", &target);
    holder.transform.localEulerAngles.z = -0.0f;
    holder.transform.localPosition = {0, -1.75f, 0};
    for (GameObject* parent : {&target, &target, &holder, static_cast<GameObject*>(nullptr)}) {
      GameObject& knife = scene.create("Knife", parent);
      knife.transform.localPosition = {0.5f, -1.0f, 0};
      knife.transform.localEulerAngles.z = 180.0f;
      objects.push_back(&knife);
    }
    objects.push_back(&holder);
    objects.push_back(&target);
  }});
  GameObject& target = *harness.scene().find("Target");
  physics::StepPoses poses;
  for (float degrees : {0.0f, -0.0f, 3.1f, -271.75f}) {
    target.transform.localEulerAngles.z = degrees;
    poses.clear();
    for (int look = 0; look < 2; ++look)
      for (GameObject* object : objects) {
        EXPECT_TRUE(same(poses.worldMatrix(*object), object->worldMatrix())) << degrees << " degrees";
        EXPECT_TRUE(same(poses.rotation(*object), object->rotation())) << degrees << " degrees";
        if (object->parent()) {
          EXPECT_TRUE(same(poses.parentWorldMatrix(*object), object->parent()->worldMatrix())) << degrees << " degrees";
        }
      }
  }
}

}  // namespace
}  // namespace engine
