#include "screens/BriefNotice.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void BriefNotice::show() {
  hideAt_ = engine::Time::unscaledTime() + seconds;
  if (gameObject().activeSelf()) {
    // Already up: its entrance plays again, so a second tap is answered too.
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->play(animator->currentState());
    return;
  }
  gameObject().setActive(true);
}

void BriefNotice::update() {
  if (engine::Time::unscaledTime() >= hideAt_) gameObject().setActive(false);
}
