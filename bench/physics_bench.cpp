// One physics step of a busy level: the flying knife (a dynamic trigger moved by code) and
// sixty triggers on the turning target, stuck knives (boxes) and apples (circles).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kPieces = 60;

class BeginCounter : public engine::Behaviour<BeginCounter> {
 public:
  // The count belongs to the caller, which reads it after the run, so it has to outlive the scene
  // that holds this component.
  explicit BeginCounter(long* begins) : begins_(begins) {}
  void onTriggerEnter2D(engine::Collider2D&) override { ++*begins_; }

 private:
  long* begins_;
};

void busyLevel(engine::Scene& scene, long* begins) {
  GameObject& target = scene.create("Target");
  target.transform.localPosition = {0, 2, 0};
  for (int i = 0; i < kPieces; ++i) {
    // Neighbours stand 6 degrees apart: piece 1 is at 6, piece 15 at 90.
    float degrees = 360.0f * static_cast<float>(i) / kPieces;
    GameObject& piece = scene.create("Piece", &target);
    piece.transform.localEulerAngles.z = degrees;
    float radians = degrees * engine::kDegreesToRadians;
    if (i % 2 == 0) {
      // Angle 0 is straight below the target's centre and 90 is to its left: piece 0 sits at (0,
      // -1.3), piece 30 at (0, 1.3). Even pieces are boxes on this ring, odd ones circles on a
      // ring of 1.1.
      piece.transform.localPosition = {-std::sin(radians) * 1.3f, -std::cos(radians) * 1.3f, 0};
      piece.addComponent<engine::BoxCollider2D>(Vec2{0.1f, 0.6f}).setTrigger(true);
    } else {
      piece.transform.localPosition = {-std::sin(radians) * 1.1f, -std::cos(radians) * 1.1f, 0};
      piece.addComponent<engine::CircleCollider2D>(0.15f).setTrigger(true);
    }
  }
  GameObject& knife = scene.create("Knife");
  knife.transform.localPosition = {0, -3, 0};
  // Without gravity the knife's height comes from the benchmark loop alone.
  knife.addComponent<engine::Rigidbody2D>().setGravityScale(0);
  knife.addComponent<engine::BoxCollider2D>(Vec2{0.1f, 0.6f}).setTrigger(true);
  knife.addComponent<BeginCounter>(begins);
}

void BM_PhysicsStepFlyingKnifeAndSixtyTriggers(benchmark::State& state) {
  // Declared before the harness, so it is destroyed after the scene whose counter points to it.
  long begins = 0;
  testing_support::Harness harness(engine::Game{[&](engine::Scene& scene) { busyLevel(scene, &begins); }, {}});
  GameObject& target = *harness.scene().find("Target");
  GameObject& knife = *harness.scene().find("Knife");
  engine::PhysicsWorld& world = *engine::PhysicsWorld::current();
  long step = 0;
  for (auto _ : state) {
    // The knife flies from below into the ring and back, so pairs keep beginning.
    target.rotate(3.0f);
    // Flight runs from 0 to 0.975 in 40 steps, then starts again. The knife's height goes from -3
    // through -0.75 at step 20 to about 1.39, and the next step puts it back at -3 in one jump,
    // which parts it from the pieces it overlapped.
    float flight = static_cast<float>(step++ % 40) / 40.0f;
    knife.setPosition({0, -3.0f + 4.5f * flight, 0});
    world.step();
  }
  // The loop raised step once per iteration, so this quotient is already the average and the
  // counter needs no averaging flag.
  state.counters["begins_per_step"] = benchmark::Counter(static_cast<double>(begins) / static_cast<double>(step));
}
BENCHMARK(BM_PhysicsStepFlyingKnifeAndSixtyTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
