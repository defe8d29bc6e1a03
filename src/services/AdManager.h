#pragma once
// The advertising hooks: one object for the whole run that the screens call where an
// advertisement would be requested or shown. The game shows no advertisements, so every hook
// does nothing; later copies, made by scene reloads, remove themselves.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdManager : public engine::Behaviour<AdManager> {
 public:
  static inline engine::Ref<AdManager> Instance;
  static inline bool IsInitialized = false;  // an ad hook object has been set up in this run

  void awake() override;

  void RequestBannerAd() {}
  void RequestAndLoadRewardedAd() {}
  // `panel` is the panel on whose behalf a rewarded advertisement would be shown.
  void ShowRewarded(engine::GameObject& panel);
  void ShowInterstitial() {}

 private:
  void RequestAndLoadInterstitialAd() {}
};
