#pragma once
// A collectable tile on the target's rim (apple, bonus apple, letter tile or ball): a flying
// knife that touches it collects it into the balance and, during letter and ball missions,
// counts it toward the mission.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Apple : public engine::Behaviour<Apple> {
 public:
  engine::Ref<engine::GameObject> AppleEffect;

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};
