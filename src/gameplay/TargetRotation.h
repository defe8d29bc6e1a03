#pragma once
// The target: turns at a speed in degrees per physics step and every 6 or 7 seconds slows to a
// stop and speeds up again in a random direction; lays out each phase from the stage table; and
// receives the arriving knives.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}
class Hit_LastFX;

class TargetRotation : public engine::Behaviour<TargetRotation> {
 public:
  TargetRotation();

  std::vector<std::string> Knife_sprites;  // looks for the pre-placed stuck knives
  engine::Ref<engine::Animator> ChildAnim;
  engine::Ref<Hit_LastFX> hit_LastFX;
  engine::Ref<engine::GameObject> Apple5;
  static inline engine::Ref<TargetRotation> Instance;
  engine::Ref<engine::GameObject> Obsticles1, Obsticles2, Obsticles3;
  std::vector<std::string> Lettersprites;

  // Scene data the layout fills in.
  float RotAngle = 2.0f;  // turning speed in degrees per physics step; the layout's value is the base speed
  std::vector<engine::Ref<engine::GameObject>> KnifeStable;  // pre-placed stuck knives
  std::vector<engine::Ref<engine::GameObject>> AppleStable;  // rim apples
  std::vector<engine::Ref<engine::GameObject>> Letter;       // letter slots

  void start() override;
  void fixedUpdate() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnPlay();
  void OnEnter2D(engine::GameObject& knife);

  // Read by tests and by the autoplay bot: the motion as a player sees it.
  float turningSpeed() const { return RotAngle; }
  bool turnsClockwise() const { return Right; }
  bool isTurning() const { return isStarted; }

 private:
  void changer();
  void ChangeRotAngle();
  void placeLetterTile();
  void applyObstacleAction(int action);
  void stickKnife(engine::GameObject& knife);
  void breakTarget(engine::GameObject& arrivingKnife);

  std::vector<engine::Ref<engine::GameObject>> KnifesHitted;
  engine::Ref<engine::Animator> ownAnimator_;
  bool Right = false;
  bool isStarted = false;
  float InitialAngle = 0;
  bool accn = false;
  int KnifeNum = 0;
};

// Turns its object clockwise at 120 degrees per second, whatever the frame rate.
class Rot : public engine::Behaviour<Rot> {
 public:
  void update() override;
};
