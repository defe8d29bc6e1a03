#include "screens/ThrowHint.h"

#include "gameplay/Knife.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"

bool ThrowHint::freshFirstPhase() const {
  return StoredNumbers::stage() == 1 && calculation::Stage == 1 && calculation::Phase == 0;
}

void ThrowHint::update() {
  if (gameObject().childCount() == 0) return;
  // The first knife in flight, or any knife after it; once thrown, the knife is not looked up.
  if (!thrown_ && calculation::TatalKnifeByPhase > 1) thrown_ = true;
  if (!thrown_) {
    const Movement* holder = Movement::Instance.get();
    const engine::GameObject* ready = holder ? holder->Knife.get() : nullptr;
    const Knife* knife = ready ? ready->getComponent<Knife>() : nullptr;
    if (knife && knife->AddForce) thrown_ = true;
  }
  // The target registers itself when play of the phase starts.
  const bool shown = TargetRotation::Instance && !thrown_ && freshFirstPhase();
  engine::GameObject& hint = gameObject().child(0);
  if (hint.activeSelf() != shown) hint.setActive(shown);
}
