#pragma once
// The game manager: hands out the knives of a phase one at a time with the icon row, gates the
// player's taps, decides when the phase is won and applies its result, and carries out the two
// continue buttons. One per scene load; the play counters carry the stage across reloads.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Manager : public engine::Behaviour<Manager> {
 public:
  Manager();

  bool IsTest = false;
  bool pause = false;
  engine::Ref<engine::GameObject> Knife;  // the knife template; every knife is a clone of it
  engine::Ref<engine::GameObject> WinPanel;
  engine::Ref<engine::GameObject> GameAd;
  engine::Ref<engine::GameObject> GameOverPanel;
  engine::Ref<engine::GameObject> FillTimmer;
  engine::Ref<engine::GameObject> Target;
  std::vector<engine::Ref<engine::GameObject>> KnifeImage;      // icon fronts, slots 0 to 8
  std::vector<engine::Ref<engine::GameObject>> KnifeImageBack;  // icon backs, slots 0 to 8
  int KnifeNum = 0;  // knives of the phase still to be handed out
  bool Win = false;
  static inline engine::Ref<Manager> Instance;
  bool TapAfterscnds = false;
  bool isFocus = true;
  bool isProcessing = false;
  engine::Ref<engine::GameObject> GreatPanel;

  void awake() override;
  void onApplicationFocus(bool focus) override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnTap();
  void trueTap();
  void createKnife();
  void SetupKnifeHide();
  void SetOn();
  void OnCLickBuy();
  void OnCLickFree();
  // The share button: starts a share unless one is waiting for the app to get the focus back.
  void ShareText();
  // The earn-apples control of `Panel`; it reaches the advertising hooks.
  void onClickGetcoin(engine::GameObject& Panel);

 private:
  void completeStage();
  void continueWithOneMoreKnife();
  engine::Coroutine ShareSequence();
};
