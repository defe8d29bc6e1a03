#include "screens/SkipStageControl.h"

#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"
#include "screens/skipLevel.h"

void SkipStageControl::follow() {
  const bool offered = skipLevel::offeredTo(engine::Prefs::getInt(Keys::Apple));
  if (Control && Control->activeSelf() != offered) Control->setActive(offered);
}
