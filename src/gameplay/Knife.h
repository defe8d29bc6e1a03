#pragma once
// A thrown knife: registers itself as the ready knife, flies in a straight line to the target
// point when the player taps, and on arrival hands itself to the target. Touching a stuck knife
// fails the throw; the two special knives bounce back from the "Obsticles2" piece instead.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

class Knife : public engine::Behaviour<Knife> {
 public:
  // Every throw flies to this world point, whatever the target's rotation.
  static constexpr engine::Vec2 kFlyingTrigger{1.39f, 6.16f};
  static constexpr engine::Vec2 kStuckTrigger{0.2f, 6.0f};

  Knife();

  bool AddForce = false;  // in flight
  float Force = 0.25f;    // world units moved toward the target point per physics step
  engine::Ref<engine::GameObject> Particles;  // hit effect template
  engine::Ref<engine::Animator> BKAnim;       // the background's animation player
  float MoveDistanceAferHitAsBenifits = 0.5f;  // distance per 1/30 s step of a bounce

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnTap();
  void OnFill();

 private:
  engine::Coroutine registerAsReady();
  engine::Coroutine returnToThrowingPosition();
  void fail();
  void bounce();
  bool isReadyKnife() const;

  engine::Ref<engine::Rigidbody2D> Physics;
  engine::Vec2 InitialPos;
  bool returning_ = false;
};

// Holds the ready knife: the one the next tap throws.
class Movement : public engine::Behaviour<Movement> {
 public:
  engine::Ref<engine::GameObject> Knife;
  static inline engine::Ref<Movement> Instance;

  void awake() override { Instance = this; }
};
