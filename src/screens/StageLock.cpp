#include "screens/StageLock.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

void StageLock::update() {
  if (!stage || !lock) return;
  const bool locked = !stage->interactable;
  if (lock->activeSelf() != locked) lock->setActive(locked);
  for (auto& part : hiddenWhileLocked)
    if (part && part->activeSelf() == locked) part->setActive(!locked);
}

void StageLock::OnClickLocked() {
  if (shaker) shaker->play(kShake);
}
