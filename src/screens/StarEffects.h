#pragma once
// Two decorations for the result panel's stars: a star that spins and flies to a spot, then
// vanishes (StarEffect), and a reveal that shows stars one after another (starFxController).
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class StarEffect : public engine::Behaviour<StarEffect> {
 public:
  engine::Ref<engine::GameObject> starPos;  // where the star flies
  float speed = 0.1f;                       // distance covered per step

  void onEnable() override { startCoroutine(fly()); }
  void requiredRefs(engine::RequiredRefs& refs) const override;

 private:
  engine::Coroutine fly();
};

class starFxController : public engine::Behaviour<starFxController> {
 public:
  std::array<engine::Ref<engine::GameObject>, 3> starFX;
  int ea = 3;           // stars to reveal, 0 to 3
  float delay = 0.3f;   // seconds between two stars
  int idStar = 0;
  static inline engine::Ref<starFxController> myStarFxController;

  void awake() override { myStarFxController = this; }
  void start() override { Reset(); }
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void Reset();

 private:
  int currentEa = 0;
  float currentDelay = 0;
  bool isEnd = false;
};
