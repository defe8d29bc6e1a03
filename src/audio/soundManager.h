#pragma once
// The game's sound effects and the two switches of the settings panel, sound and vibration,
// both kept in the preference store. Play sites test the static Mute flag before playing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
}

class soundManager : public engine::Behaviour<soundManager> {
 public:
  using Source = engine::Ref<engine::AudioSource>;

  static inline engine::Ref<soundManager> Instance;
  static inline bool Mute = false;

  std::vector<Source> Hit;  // one is drawn per scene load for the knives that stick
  Source Apple, KnifeHit, up, overPanel, Beep, GreatJob, win;
  std::vector<engine::Ref<engine::GameObject>> mutesound;  // shown while sound is off
  std::vector<engine::Ref<engine::GameObject>> ON;         // shown while sound is on
  engine::Ref<engine::GameObject> VabMuteSprite;           // shown while vibration is off

  void awake() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnClickMutSound();
  void OnClickVabMute();
  void PlayHit();

  // Plays one of the current sound manager's sources, unless sound is switched off.
  static void playUnlessMuted(Source soundManager::*source);

 private:
  void Updatesoundsprits();

  int HitIndex = 0;
};
