#include "engine/ui/PressGuard.h"

#include "engine/core/Time.h"

namespace engine::ui {

void PressGuard::onEnable() {
  shownAt_ = Time::unscaledTime();
  if (cover) cover->setActive(true);
}

// Presses are routed before updates, so the first press that counts comes in the frame after
// the one that lifts the cover.
void PressGuard::update() {
  if (cover && cover->activeSelf() && Time::unscaledTime() - shownAt_ >= seconds - 1e-6) cover->setActive(false);
}

}  // namespace engine::ui
