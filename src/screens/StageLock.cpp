/*
 * Derives the lock's visibility from the button's interactable flag every frame, so it follows
 * whoever changes that flag, in whatever order.
 */
#include "screens/StageLock.h"

#include "engine/anim/Animator.h"
#include "engine/core/RequiredRefs.h"
#include "engine/ui/Button.h"

void StageLock::update() {
  if (!engine::present(*this, "stage", stage) || !engine::present(*this, "lock", lock)) return;
  const bool locked = !stage->interactable;
  if (lock->activeSelf() != locked) lock->setActive(locked);
  // A part should be active exactly when the stage is not locked, so equality with locked means it
  // needs switching; empty entries are skipped.
  for (auto& part : hiddenWhileLocked)
    if (part && part->activeSelf() == locked) part->setActive(!locked);
}

void StageLock::OnClickLocked() {
  if (engine::present(*this, "shaker", shaker)) shaker->play(kShake);
}

void StageLock::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("stage", stage);
  refs.need("lock", lock);
  refs.need("shaker", shaker);
}
