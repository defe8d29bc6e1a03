// Box2D's steps read no clock: the engine's own b2Timer, which reads none, is the one linked in
// place of Box2D's, so every figure of a step's profile stays 0 however much the step did.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

TEST(StepProfile, StaysZeroThroughStepsThatSolveIslandsAndContacts) {
  b2World box2d(b2Vec2(0.0f, -10.0f));
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  b2BodyDef groundDef;
  box2d.CreateBody(&groundDef)->CreateFixture(&box, 1.0f);
  for (int i = 0; i < 20; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(0.3f * static_cast<float>(i % 5), 1.0f + 1.1f * static_cast<float>(i));
    def.bullet = i % 2 == 0;  // the bullets' time of impact is timed too
    box2d.CreateBody(&def)->CreateFixture(&box, 1.0f);
  }
  b2Profile total{};
  for (int step = 0; step < 120; ++step) {
    box2d.Step(Time::kFixedDeltaTime, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    const b2Profile& profile = box2d.GetProfile();
    total.step += profile.step;
    total.collide += profile.collide;
    total.solve += profile.solve;
    total.solveInit += profile.solveInit;
    total.solveVelocity += profile.solveVelocity;
    total.solvePosition += profile.solvePosition;
    total.broadphase += profile.broadphase;
    total.solveTOI += profile.solveTOI;
  }
  ASSERT_GT(box2d.GetContactCount(), 0) << "the bodies met: the steps had work to time";
  EXPECT_EQ(total.step, 0.0f);
  EXPECT_EQ(total.collide, 0.0f);
  EXPECT_EQ(total.solve, 0.0f);
  EXPECT_EQ(total.solveInit, 0.0f);
  EXPECT_EQ(total.solveVelocity, 0.0f);
  EXPECT_EQ(total.solvePosition, 0.0f);
  EXPECT_EQ(total.broadphase, 0.0f);
  EXPECT_EQ(total.solveTOI, 0.0f);
}

}  // namespace
}  // namespace engine
