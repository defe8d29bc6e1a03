// The target's look at scene start and its motion: turning each physics step and the speed cycle.
#include "engine/core/Random.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Hit_LastFX.h"
#include "gameplay/Manager.h"
#include "gameplay/TargetRotation.h"

namespace {
constexpr float kCycleTick = 0.1f;
// Applied once per 0.1 second tick: from 2 degrees per step the target takes about 20 ticks to
// stop and about 10 to regain that speed.
constexpr float kSlowingStep = 0.1f;
constexpr float kSpeedingStep = 0.2f;
constexpr float kRotDegreesPerSecond = 120.0f;

void setSprite(engine::GameObject& object, const std::string& sprite) {
  if (auto* renderer = object.getComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}
}  // namespace

// The calls below name these methods by text, so the strings must match those given to invoke,
// isInvoking and cancelInvoke.
TargetRotation::TargetRotation() {
  invokable("changer", &TargetRotation::changer);
  invokable("ChangeRotAngle", &TargetRotation::ChangeRotAngle);
}

void TargetRotation::start() {
  // Drawn once, so all the pre-placed knives share one look.
  int look = engine::Random::index(Knife_sprites.size());
  if (!Knife_sprites.empty())
    for (auto& stuck : KnifeStable)
      if (engine::present(*this, "KnifeStable", stuck) && stuck->childCount() > 0)
        setSprite(stuck->child(0), Knife_sprites[static_cast<size_t>(look)]);
  if (engine::present(*this, "hit_LastFX", hit_LastFX)) setSprite(gameObject(), hit_LastFX->currentsprite);
  if (Manager* manager = Manager::Instance.get(); manager && manager->IsTest) OnPlay();
}

void TargetRotation::fixedUpdate() {
  if (!isStarted) return;
  // RotAngle is already per physics step, so no time factor is applied; a negative angle turns
  // clockwise.
  gameObject().rotate(Right ? -RotAngle : RotAngle);
}

void TargetRotation::changer() {
  // Books the next change before anything else, so the rhythm goes on even when the return below
  // leaves a running cycle to finish.
  invoke("changer", static_cast<float>(engine::Random::range(6, 8)));
  if (isInvoking("ChangeRotAngle")) return;
  InitialAngle = engine::Random::range(RotAngle, InitialAngle);
  accn = false;
  invokeRepeating("ChangeRotAngle", 0, kCycleTick);
}

void TargetRotation::ChangeRotAngle() {
  if (!accn) {
    RotAngle -= kSlowingStep;
    // At standstill the direction is drawn, and accn sends the ticks that follow to the speeding
    // half of this method.
    if (RotAngle <= 0) {
      cancelInvoke("ChangeRotAngle");
      accn = true;
      Right = engine::Random::range(0, 2) == 1;
      invokeRepeating("ChangeRotAngle", 0, kCycleTick);
    }
    return;
  }
  RotAngle += kSpeedingStep;
  if (RotAngle >= InitialAngle) {
    Right = engine::Random::range(0, 2) == 1;
    cancelInvoke("ChangeRotAngle");
  }
}

// This turns per frame rather than per physics step, hence the factor deltaTime.
void Rot::update() { gameObject().rotate(-kRotDegreesPerSecond * engine::Time::deltaTime()); }

void TargetRotation::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("hit_LastFX", hit_LastFX);
  refs.need("Apple5", Apple5);
  refs.need("Obsticles1", Obsticles1);
  refs.need("Obsticles2", Obsticles2);
  refs.need("Obsticles3", Obsticles3);
  refs.needEach("KnifeStable", KnifeStable);
  refs.needEach("AppleStable", AppleStable);
  refs.needEach("Letter", Letter);
}
