#include "localisation/LanguageMenu.h"

#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"

void LanguageMenu::onEnable() {
  if (!engine::present(*this, "dropdown", dropdown)) return;
  const int stored = engine::Prefs::getInt(Keys::LanguageIndex);
  if (stored >= 0 && stored < static_cast<int>(dropdown->entries().size())) {
    dropdown->setValue(stored);
    return;
  }
  // An index that no entry names shows English, as the captions do; what is stored stays until
  // the player picks a language.
  if (!dropdown->entries().empty()) dropdown->showUnchosen(dropdown->entries().front());
}

void LanguageMenu::requiredRefs(engine::RequiredRefs& refs) const { refs.need("dropdown", dropdown); }
