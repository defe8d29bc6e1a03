/*
 * Handles the quit confirmation: on the home menu it ends the program, elsewhere it leaves play,
 * also when MenuPanel is missing.
 */
#include "screens/QuitPanel.h"

#include "engine/core/RequiredRefs.h"
#include "engine/platform/Platform.h"
#include "gameplay/state/calculation.h"
#include "screens/ScencManager.h"

void QuitPanel::OnCLickBack() {
  if (engine::present(*this, "MenuPanel", MenuPanel) && MenuPanel->activeInHierarchy()) {
    engine::Platform::quit();
    return;
  }
  leavePlay();
}

// The play state is reset before the scene reload; without a ScencManager only the reset happens.
void QuitPanel::leavePlay() {
  calculation::Phase = 0;
  calculation::Playing = false;
  if (ScencManager* reloader = ScencManager::instance.get()) reloader->ReStart();
}

void QuitPanel::requiredRefs(engine::RequiredRefs& refs) const { refs.need("MenuPanel", MenuPanel); }
