#include "localisation/LanguageMenu.h"

#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"

void LanguageMenu::onEnable() {
  if (!dropdown) return;
  const int stored = engine::Prefs::getInt(Keys::LanguageIndex);
  if (stored >= 0 && stored < static_cast<int>(dropdown->entries().size())) {
    dropdown->setValue(stored);
    return;
  }
  // An index that no entry names shows English, as the captions do; what is stored stays until
  // the player picks a language.
  if (!dropdown->entries().empty()) dropdown->showUnchosen(dropdown->entries().front());
}
