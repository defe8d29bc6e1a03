#pragma once
// The start-up layout step: the game has no sign-in, so every scene start lays the screen out as
// after a completed one, with the language selector moved into the settings panel.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class FirebaseAuthPhone : public engine::Behaviour<FirebaseAuthPhone> {
 public:
  engine::Ref<engine::GameObject> Language;  // the language selector
  engine::Ref<engine::GameObject> settings;  // where the selector goes
  engine::Ref<engine::GameObject> GamePanel;
  engine::Ref<engine::GameObject> GoogleLoginButton;
  static inline engine::Ref<FirebaseAuthPhone> Instance;

  void start() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

 private:
  void LogInComplete();
};

// Sits on the settings panel and records it with the screen controller each time it is shown.
class SettingPanel : public engine::Behaviour<SettingPanel> {
 public:
  void onEnable() override;
};
