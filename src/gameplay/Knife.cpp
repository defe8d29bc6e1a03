/*
 * Carries a throw from the tap to its outcome. A new knife registers with Movement as the ready
 * one; OnTap raises AddForce, and fixedUpdate then moves the knife step by step until
 * TargetRotation takes it over at the target point. Touching another knife on the way ends the
 * flight early, in fail or, for a special knife, in bounce. Manager gates the taps and receives
 * the result of a failed throw.
 */
#include "gameplay/Knife.h"

#include "audio/soundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/Manager.h"
#include "gameplay/PlayFieldGeometry.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/ContinuePrice.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"
#include "missions/Mission.h"

using engine::Prefs;

namespace {
constexpr float kRegistrationRetry = 0.2f;
constexpr float kOutcomeDelay = 0.4f;
constexpr float kBounceStep = 1.0f / 30.0f;
constexpr float kFallingGravity = 4.0f;

bool isSpecialKnife(const std::string& name) { return name == "Knife_2" || name == "Knife_11"; }
}  // namespace

Knife::Knife() { invokable("OnFill", &Knife::OnFill); }

void Knife::awake() {
  Physics = gameObject().getComponent<engine::Rigidbody2D>();
  startCoroutine(registerAsReady());
}

// Polls every 0.2 s until Movement has woken, so the two objects may wake in any order.
// Registering replaces the previous knife, which makes the newest one the next to be thrown.
engine::Coroutine Knife::registerAsReady() {
  while (!Movement::Instance) co_await engine::WaitForSeconds{kRegistrationRetry};
  Movement::Instance->Knife = gameObject();
}

bool Knife::isReadyKnife() const {
  Movement* holder = Movement::Instance.get();
  return holder && holder->Knife.get() == &gameObject();
}

void Knife::OnTap() {
  Manager* manager = Manager::Instance.get();
  // Manager sets TapAfterscnds shortly after the phase is laid out; until then a tap does nothing.
  if (!manager || !manager->TapAfterscnds) return;
  // A knife on its way back from a bounce finishes the way back first.
  if (returning_) return;
  Mission::IsTouchOnAppleLast = false;
  InitialPos = gameObject().position().xy();
  // The trigger is wide only for the flight; stickKnife narrows it to kStuckTrigger on landing,
  // which leaves gaps between stuck knives.
  if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) box->setSize(kFlyingTrigger);
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->play("OnTap");
  AddForce = true;
}

void Knife::fixedUpdate() {
  if (!AddForce) return;
  engine::GameObject& self = gameObject();
  // Force is a distance per physics step, not a physical force: at 0.25, a target 5 units away is
  // reached in 20 steps.
  self.setPosition(engine::moveTowards(self.position(), geometry::kTargetPoint, Force));
  if (!geometry::atTargetPoint(self.position())) return;
  if (engine::present(*this, "Particles", Particles)) {
    engine::GameObject& effect = scene().instantiate(*Particles);
    effect.setPosition(self.position());
    effect.setActive(true);
  }
  if (TargetRotation* target = TargetRotation::Instance.get()) target->OnEnter2D(self);
  AddForce = false;
}

void Knife::onTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().compareTag("Knife")) return;
  Manager* manager = Manager::Instance.get();
  if (manager && engine::present(*manager, "WinPanel", manager->WinPanel) && manager->WinPanel->activeInHierarchy())
    return;
  // A stuck knife has AddForce false, so of two touching knives only the one in flight can fail or
  // bounce.
  if (!AddForce || !isReadyKnife()) return;
  if (isSpecialKnife(Prefs::getString(Keys::currentKnife)) && other.gameObject().name == "Obsticles2") {
    bounce();
    return;
  }
  fail();
}

// Ends the throw as a miss. Both outcomes wait 0.4 s: with too few apples for the continue price,
// Manager::SetOn brings up the game over panel, otherwise OnFill opens the continue offer.
void Knife::fail() {
  Mission::KnifeContinuity = 0;
  AddForce = false;
  // With its box off, the falling knife cannot touch anything else and fail again.
  if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
  soundManager::playUnlessMuted(&soundManager::KnifeHit);

  Manager* manager = Manager::Instance.get();
  if (StoredNumbers::apples() < continuePrice()) {
    if (manager) manager->invoke("SetOn", kOutcomeDelay);
  } else {
    invoke("OnFill", kOutcomeDelay);
  }

  if (engine::present(*this, "BKAnim", BKAnim)) BKAnim->play("sBackGround");
  if (engine::GameObject* camera = scene().find("Main Camera"))
    if (auto* shake = camera->getComponent<engine::Animator>()) shake->play("camera");

  if (engine::Rigidbody2D* body = Physics.get()) {
    body->setVelocity({0, 0});
    body->setGravityScale(kFallingGravity);
    body->addTorque(static_cast<float>(engine::Random::range(-500, 500)), engine::ForceMode::Force);
  }
  // The point goes before the delayed SetOn records the best score, so a miss at 7 is recorded as
  // 6.
  calculation::score -= 1;
  StoredNumbers::addToCounter(Keys::overallscore, -1);
  // Blocks Manager::OnTap until continueWithOneMoreKnife lifts the pause.
  if (manager) manager->pause = true;
}

// Neither KnifeNum nor Movement's ready knife changes here, so a bounce costs no knife and the
// same one can be thrown again.
void Knife::bounce() {
  gameObject().setParent(nullptr);
  gameObject().transform.localEulerAngles = {0, 0, 0};
  AddForce = false;
  startCoroutine(returnToThrowingPosition());
}

// Moves 0.5 units every 1/30 s, so a way back of 3 units takes about 6 steps or 0.2 s. returning_
// keeps OnTap out meanwhile, since a throw would pull the knife the other way.
engine::Coroutine Knife::returnToThrowingPosition() {
  returning_ = true;
  engine::GameObject& self = gameObject();
  engine::Vec3 home{InitialPos.x, InitialPos.y, 0};
  while ((self.position().xy() - InitialPos).squaredLength() >= geometry::kArrivalSquaredDistance) {
    self.setPosition(engine::moveTowards(self.position(), home, MoveDistanceAferHitAsBenifits));
    co_await engine::WaitForSeconds{kBounceStep};
  }
  returning_ = false;
}

void Knife::OnFill() {
  if (Manager* manager = Manager::Instance.get())
    if (engine::present(*manager, "FillTimmer", manager->FillTimmer)) manager->FillTimmer->setActive(true);
}

void Knife::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("Particles", Particles);
  refs.need("BKAnim", BKAnim);
}
