/*
 * Runs the after-login layout at every scene start: start() stores 0 under isLogin and then asks
 * only whether the key exists, so LogInComplete follows. The settings panel separately hands
 * itself to the screen controller.
 */
#include "screens/FirebaseAuthPhone.h"

#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"
#include "screens/UIManager.h"

void FirebaseAuthPhone::start() {
  engine::Prefs::setInt(Keys::isLogin, 0);
  if (engine::Prefs::hasKey(Keys::isLogin)) LogInComplete();
}

void FirebaseAuthPhone::LogInComplete() {
  gameObject().setActive(false);
  if (engine::present(*this, "Language", Language) && engine::present(*this, "settings", settings)) {
    // The position is read first and set after the change of parent, so the selector lands on the
    // settings object's spot.
    engine::Vec3 spot = settings->position();
    Language->setParent(settings->parent());
    Language->setPosition(spot);
  }
  if (GamePanel) GamePanel->setActive(false);
  if (GoogleLoginButton) GoogleLoginButton->setActive(false);
  Instance = this;
}

void SettingPanel::onEnable() {
  if (UIManager* screens = UIManager::Instance.get()) screens->Panel = gameObject();
}

void FirebaseAuthPhone::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("Language", Language);
  refs.need("settings", settings);
}
