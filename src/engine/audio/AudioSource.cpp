/*
 * Lets a game object play clips through whichever audio is current at the time of the call. Only
 * play() keeps the voice number it gets, and that one number is what isPlaying() asks about and
 * what a restart or onDisable() stops.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Audio* runningAudio(const std::string& clipName) {
  Audio* audio = Audio::current();
  if (!audio) Log::error("sound: \"" + clipName + "\" was not played, no audio is running");
  return audio;
}

}  // namespace

AudioSource::AudioSource() { invokable("play", &AudioSource::play); }

AudioSource::AudioSource(std::string clipName, float clipVolume) : AudioSource() {
  clip = std::move(clipName);
  volume = clipVolume;
}

AudioSource::AudioSource(const AudioSource& other) : Behaviour(other), clip(other.clip), volume(other.volume) {}

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    // Its sound would never be stopped: hiding the object is what stops it.
    Log::warning("sound: \"" + clip + "\" was not played, its source on \"" + gameObject().name + "\" is hidden");
    return;
  }
  if (clip.empty()) {
    Log::error("sound: the source on \"" + gameObject().name + "\" has no clip to play");
    return;
  }
  Audio* audio = runningAudio(clip);
  if (!audio) return;
  // Stopping the previous voice first makes a second call a restart; otherwise the old sound would
  // ring on with its number lost.
  audio->stop(voice_);
  voice_ = audio->play(clip, volume);
}

void AudioSource::playOneShot(const std::string& clipName) {
  // The returned voice is dropped on purpose, which puts this sound out of reach of onDisable()
  // and isPlaying().
  if (Audio* audio = runningAudio(clipName)) audio->play(clipName, volume);
}

bool AudioSource::isPlaying() const {
  Audio* audio = Audio::current();
  return audio && audio->isPlaying(voice_);
}

void AudioSource::onDisable() {
  if (Audio* audio = Audio::current()) audio->stop(voice_);
  voice_ = kNoVoice;
}

}  // namespace engine
