/*
 * Decides, each time its object is shown, whether an offer appears: the free heart by a stored key
 * for the current stage, the rate panel by the stage just completed and a stored flag.
 */
#include "screens/ContinueExtras.h"

#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/calculation.h"
#include "screens/WinPanel.h"

// The key's presence alone marks the heart as used; its value is not read.
bool FreeHeartOffer::unused() { return !engine::Prefs::hasKey(Keys::freeLife(calculation::Stage)); }

void FreeHeartOffer::onEnable() {
  if (!unused()) gameObject().setActive(false);
}

// Stages 5, 15 and 25 pass; 10 fails because 5 is left over.
bool RateOffer::offeredAfter(int completedStage) {
  return completedStage >= 5 && (completedStage - 5) % 10 == 0;
}

void RateOffer::onEnable() {
  // The game manager has already moved the stage on, except after the last stage.
  WinPanel* results = gameObject().getComponent<WinPanel>();
  // With Stage at 6 this gives 5, which is offered; 100 leaves 5 over and is not.
  int completed = results && results->win == 2 ? 100 : calculation::Stage - 1;
  bool offer = engine::Prefs::getInt(Keys::RatePanelshow) != 1 && offeredAfter(completed);
  if (engine::present(*this, "RatePanel", RatePanel)) RatePanel->setActive(offer);
}

void RateOffer::requiredRefs(engine::RequiredRefs& refs) const { refs.need("RatePanel", RatePanel); }
