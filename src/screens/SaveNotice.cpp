#include "screens/SaveNotice.h"

#include "engine/prefs/Prefs.h"

void SaveNotice::update() {
  const bool failing = engine::Prefs::savingFails();
  if (Notice && Notice->activeSelf() != failing) Notice->setActive(failing);
}
