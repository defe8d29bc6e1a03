#include "screens/PausePanel.h"

#include "engine/core/Time.h"
#include "gameplay/Manager.h"
#include "screens/QuitPanel.h"

namespace {

constexpr const char* kHoldReason = "pause";

bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

engine::GameObject* PausePanel::panel() const {
  engine::GameObject& holder = gameObject();
  return holder.childCount() > 0 ? &holder.child(0) : nullptr;
}

bool PausePanel::isOpen() const {
  const engine::GameObject* shownPanel = panel();
  return shownPanel && shownPanel->activeSelf();
}

// Play is under way from the moment the home menu goes until a result or game-over screen ends
// the attempt; the continue offer's countdown is part of it.
bool PausePanel::playUnderWay() const {
  const Manager* manager = Manager::Instance.get();
  return manager && MenuPanel && !MenuPanel->activeInHierarchy() && !shown(manager->WinPanel) &&
         !shown(manager->GameOverPanel);
}

void PausePanel::setOpen(bool open) {
  if (open)
    engine::Time::hold(kHoldReason);
  else
    engine::Time::release(kHoldReason);
  if (engine::GameObject* shownPanel = panel()) shownPanel->setActive(open);
}

void PausePanel::onApplicationFocus(bool focus) {
  if (focus || isOpen() || !playUnderWay()) return;
  // The share sheet takes the focus on purpose, and the share ends when it comes back.
  if (const Manager* manager = Manager::Instance.get(); manager && manager->isProcessing) return;
  setOpen(true);
}

// A load that takes the open pause away must not leave game time stopped.
void PausePanel::onDestroy() { engine::Time::release(kHoldReason); }

void PausePanel::OnClickPause() {
  if (playUnderWay()) setOpen(true);
}

void PausePanel::OnClickResume() { setOpen(false); }

void PausePanel::OnClickHome() {
  setOpen(false);
  QuitPanel::leavePlay();
}
