#include "localisation/LanguageMenu.h"

#include "engine/prefs/Prefs.h"
#include "gameplay/Keys.h"

void LanguageMenu::onEnable() {
  if (dropdown) dropdown->setValue(engine::Prefs::getInt(Keys::LanguageIndex));
}
