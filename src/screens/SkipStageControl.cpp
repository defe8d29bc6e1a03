#include "screens/SkipStageControl.h"

#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"
#include "screens/skipLevel.h"

void SkipStageControl::follow() {
  const bool offered = skipLevel::offeredTo(engine::Prefs::getInt(Keys::Apple));
  if (engine::present(*this, "Control", Control) && Control->activeSelf() != offered) Control->setActive(offered);
}

void SkipStageControl::requiredRefs(engine::RequiredRefs& refs) const { refs.need("Control", Control); }
