// What happens when a knife reaches the target point: it is counted and sticks, turning with
// the target, or, as the phase's last knife, breaks the target apart.
#include "audio/soundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/RequiredRefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/Hit_LastFX.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"
#include "missions/Mission.h"

namespace {

template <class T>
void removeIfPresent(engine::GameObject& object) {
  if (T* component = object.getComponent<T>()) object.removeComponent(*component);
}

// A thrown knife loses what made it a knife and becomes loose debris under gravity.
void turnIntoDebris(engine::GameObject& knife) {
  removeIfPresent<engine::BoxCollider2D>(knife);
  removeIfPresent<engine::Animator>(knife);
  removeIfPresent<Knife>(knife);
  removeIfPresent<engine::Rigidbody2D>(knife);
  knife.addComponent<engine::Rigidbody2D>();
}

}  // namespace

void TargetRotation::OnEnter2D(engine::GameObject& knife) {
  if (!knife.compareTag("Knife")) return;
  calculation::score += 1;
  calculation::GainKnifeByPhase += 1;
  StoredNumbers::addToCounter(Keys::overallscore, 1);
  if (!soundManager::Mute)
    if (soundManager* sounds = soundManager::Instance.get()) sounds->PlayHit();

  Manager* manager = Manager::Instance.get();
  if (manager && manager->KnifeNum != 0) {
    stickKnife(knife);
  } else {
    breakTarget(knife);
  }
  if (ChildAnim) ChildAnim->play("Target");
  if (ownAnimator_) ownAnimator_->play("Hit");
  if (manager) manager->invoke("createKnife", 0);
}

void TargetRotation::stickKnife(engine::GameObject& knife) {
  if (!Mission::IsTouchOnAppleLast) Mission::KnifeContinuity = 0;
  // A stuck knife turns with the tiles beside it: as a static body carried by the target it
  // meets only flying knives, never the apples it happens to overlap, and costs the physics step
  // nothing (a kinematic body would be solved every step).
  if (auto* body = knife.getComponent<engine::Rigidbody2D>()) {
    body->setVelocity({0, 0});
    body->setBodyType(engine::BodyType::Static);
  }
  if (auto* box = knife.getComponent<engine::BoxCollider2D>()) box->setSize(Knife::kStuckTrigger);
  knife.setParent(&gameObject());
  KnifesHitted.emplace_back(knife);
}

void TargetRotation::breakTarget(engine::GameObject& arrivingKnife) {
  engine::GameObject* effect = engine::present(*this, "hit_LastFX", hit_LastFX) ? &hit_LastFX->gameObject() : nullptr;
  for (auto& stuck : KnifesHitted) {
    if (!stuck) continue;
    turnIntoDebris(*stuck);
    if (effect) stuck->setParent(effect);
  }
  turnIntoDebris(arrivingKnife);

  std::vector<engine::GameObject*> preplaced;
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    engine::GameObject& child = gameObject().child(i);
    if (child.name == "Knife" && child.activeSelf() && child.childCount() > 0) preplaced.push_back(&child.child(0));
  }
  for (engine::GameObject* blade : preplaced) {
    if (auto* body = blade->getComponent<engine::Rigidbody2D>()) {
      body->setBodyType(engine::BodyType::Dynamic);
      body->setGravityScale(1);
    }
    removeIfPresent<engine::BoxCollider2D>(*blade);
    if (effect) blade->setParent(effect);
  }
  if (Manager* manager = Manager::Instance.get()) manager->pause = true;
  if (effect) arrivingKnife.setParent(effect);
  if (effect) hit_LastFX->OnHit_Last();
}
