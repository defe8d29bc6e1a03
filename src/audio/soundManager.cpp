/*
 * Keeps the sound and vibration switches in step with the preference store and plays the effects.
 * Waking registers the clips, shows the stored switch states, publishes the instance and draws one
 * hit sound, which PlayHit then repeats.
 */
#include "audio/soundManager.h"

#include "audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"

using engine::Prefs;

void soundManager::awake() {
  GameSounds::registerAll();
  if (Prefs::getInt(Keys::Vabmute) == 1 && engine::present(*this, "VabMuteSprite", VabMuteSprite))
    VabMuteSprite->setActive(true);
  Updatesoundsprits();
  Instance = this;
  HitIndex = engine::Random::index(Hit.size());
}

void soundManager::Updatesoundsprits() {
  int mute = Prefs::getInt(Keys::mute);
  // Any other stored value leaves the indicators and Mute as they were.
  if (mute != 0 && mute != 1) return;
  for (auto& on : ON)
    if (engine::present(*this, "ON", on)) on->setActive(mute == 0);
  for (auto& off : mutesound)
    if (engine::present(*this, "mutesound", off)) off->setActive(mute == 1);
  Mute = mute == 1;
}

void soundManager::OnClickMutSound() {
  // Any value but 0 turns into 0, so one press also leaves an odd stored value behind.
  Prefs::setInt(Keys::mute, Prefs::getInt(Keys::mute) == 0 ? 1 : 0);
  Updatesoundsprits();
}

void soundManager::OnClickVabMute() {
  if (!engine::present(*this, "VabMuteSprite", VabMuteSprite)) return;
  // The indicator, not the store, decides the new value; without an indicator the switch does
  // nothing.
  bool indicatorShown = VabMuteSprite->activeSelf();
  Prefs::setInt(Keys::Vabmute, indicatorShown ? 0 : 1);
  VabMuteSprite->setActive(!indicatorShown);
}

// Does not look at Mute, so the caller has to.
void soundManager::PlayHit() {
  if (HitIndex < static_cast<int>(Hit.size()))
    if (engine::AudioSource* source = Hit[static_cast<size_t>(HitIndex)].get()) source->play();
}

void soundManager::playUnlessMuted(Source soundManager::*source) {
  if (Mute) return;
  if (soundManager* sounds = Instance.get())
    if (engine::AudioSource* player = (sounds->*source).get()) player->play();
}

void soundManager::requiredRefs(engine::RequiredRefs& refs) const {
  refs.needEach("mutesound", mutesound);
  refs.needEach("ON", ON);
  refs.need("VabMuteSprite", VabMuteSprite);
}
