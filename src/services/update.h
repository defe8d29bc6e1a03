#pragma once
// The update check: once per run of the app it asks the update host for the latest published
// version and, when that is newer than the app, opens the update panel (its first child) over a
// paused game, with buttons to the store page and back to the game.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/core/Coroutine.h"

namespace engine::ui {
class Text;
}

class update : public engine::Behaviour<update> {
 public:
  engine::Ref<engine::ui::Text> version;  // the latest published version, once a check succeeded
  // The version the offer is compared with: the app's own, unless a test sets another.
  std::string appVersion = engine::Platform::version();

  void start() override;
  void onDestroy() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnClickUpdate();
  void OnClickBack();

  // A new run of the app has checked nothing yet.
  static void resetRunState() {
    IsChecked = false;
    NotConfiguredTold = false;
  }

 private:
  engine::Coroutine CheckSequence();
  engine::GameObject* panel() const;
  void showOffer();
  void closeOffer();

  static inline bool IsChecked = false;
  static inline bool NotConfiguredTold = false;  // the debug line about a missing host is written
  std::string AppLink;
};
