#pragma once
// A component that plays clips of the running audio by name. play() plays the source's own clip
// and restarts it when called again; playOneShot() layers any clip over whatever already sounds.
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
 public:
  std::string clip;
  float volume = 1.0f;

  AudioSource();
  explicit AudioSource(std::string clipName, float clipVolume = 1.0f);
  // A clone gets the settings only: what the original is playing stays the original's.
  AudioSource(const AudioSource& other);

  // Also callable by name ("play"), e.g. invoke("play", 0.5f).
  void play();
  // Fire and forget: the sound rings out even if this object is hidden or destroyed meanwhile,
  // so that the sound of a breaking target outlives the target.
  void playOneShot(const std::string& clipName);
  // Whether the clip that play() started still sounds.
  bool isPlaying() const;

  void onDisable() override;

 private:
  VoiceId voice_ = kNoVoice;
};

}  // namespace engine
