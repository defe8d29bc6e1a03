/*
 * Puts static state back to its launch values, so that a new run in the same process does not
 * inherit flags, counters or instances from the one before. It has to run before the scene is
 * built, since it would otherwise clear instances that the new objects have set.
 */
#include "layout/RunState.h"

#include "audio/soundManager.h"
#include "autoplay/AutoPlayer.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/calculation.h"
#include "localisation/Language.h"
#include "missions/Mission.h"
#include "screens/FillTimmer.h"
#include "screens/FirebaseAuthPhone.h"
#include "screens/HudLabels.h"
#include "screens/ScencManager.h"
#include "screens/UIManager.h"
#include "screens/loadingPanel.h"
#include "services/AdManager.h"
#include "services/Settings.h"
#include "services/update.h"

namespace tarvelo {

void resetRunState() {
  loadRunSettings();
  calculation::reset();
  Mission::resetRunState();
  update::resetRunState();
  loadingPanel::started = false;
  loadingPanel::OnAppOpenUpdate = false;
  soundManager::Mute = false;
  FillTimmer::BuyPreviouslyLevel = 0;

  // These only clear the static handles. A class that gains a static Instance needs a line here
  // too, or the next run starts with the old value.
  Manager::Instance = nullptr;
  Movement::Instance = nullptr;
  TargetRotation::Instance = nullptr;
  UIManager::Instance = nullptr;
  ScencManager::instance = nullptr;
  AppleCounter::Instance = nullptr;
  soundManager::Instance = nullptr;
  FirebaseAuthPhone::Instance = nullptr;
  AutoPlayer::Instance = nullptr;
  Language::Instance = nullptr;
  AdManager::Instance = nullptr;
  AdManager::IsInitialized = false;
}

}  // namespace tarvelo
