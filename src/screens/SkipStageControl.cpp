/*
 * Polls the apple balance through skipLevel::offeredTo, the test the offer applies to itself, so
 * both agree: 99 shows Control, 100 hides it.
 */
#include "screens/SkipStageControl.h"

#include "engine/core/RequiredRefs.h"
#include "gameplay/state/StoredNumbers.h"
#include "screens/skipLevel.h"

void SkipStageControl::follow() {
  const bool offered = skipLevel::offeredTo(StoredNumbers::apples());
  if (engine::present(*this, "Control", Control) && Control->activeSelf() != offered) Control->setActive(offered);
}

void SkipStageControl::requiredRefs(engine::RequiredRefs& refs) const { refs.need("Control", Control); }
