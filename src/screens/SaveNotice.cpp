/*
 * Polls the preference store every frame and switches Notice when its visibility differs from the
 * store's failing state.
 */
#include "screens/SaveNotice.h"

#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"

void SaveNotice::update() {
  const bool failing = engine::Prefs::savingFails();
  if (engine::present(*this, "Notice", Notice) && Notice->activeSelf() != failing) Notice->setActive(failing);
}

void SaveNotice::requiredRefs(engine::RequiredRefs& refs) const { refs.need("Notice", Notice); }
