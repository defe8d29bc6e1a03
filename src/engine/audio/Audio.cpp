/*
 * Routes plays by clip name to a back end: the clip library turns the name into samples, and the
 * back end returns the voice number that later stops or queries the sound. A global pointer tracks
 * the instance made last, and each instance remembers the one before it, so instances must be
 * destroyed in reverse order of creation. Without a back end, plays yield kNoVoice.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/MixerBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
Audio* currentAudio = nullptr;
}  // namespace

Audio::Audio(Output output) : previous_(currentAudio) {
  currentAudio = this;
  if (output == Output::Recording) {
    auto recorder = std::make_unique<RecordingBackend>();
    recorder_ = recorder.get();
    backend_ = std::move(recorder);
    return;
  }
  std::string error;
  backend_ = MixerBackend::open(error);
  if (!backend_) Log::warning("sound is off: " + error);
}

Audio::~Audio() {
  backend_.reset();
  currentAudio = previous_;
}

Audio* Audio::current() { return currentAudio; }

const std::vector<RecordedPlay>* Audio::recording() {
  return currentAudio && currentAudio->recorder_ ? &currentAudio->recorder_->plays() : nullptr;
}

VoiceId Audio::play(std::string_view clipName, float volume) {
  std::shared_ptr<const Clip> clip = clips_.find(clipName);
  if (!clip) {
    Log::error("sound: there is no clip named \"" + std::string(clipName) + "\"");
    return kNoVoice;
  }
  // The range test is negated so that NaN, which fails every comparison, lands here too: NaN
  // becomes 0, while 1.5 becomes 1 and -0.2 becomes 0.
  if (!(volume >= 0.0f && volume <= 1.0f)) {
    char given[32];
    std::snprintf(given, sizeof given, "%g", static_cast<double>(volume));
    Log::warning("sound: the volume of \"" + std::string(clipName) + "\" must be from 0 to 1, not " + given);
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  }
  return backend_ ? backend_->play(std::string(clipName), clip, volume) : kNoVoice;
}

void Audio::stop(VoiceId voice) {
  if (backend_) backend_->stop(voice);
}

void Audio::setPaused(bool paused) {
  paused_ = paused;
  if (backend_) backend_->setPaused(paused);
}

bool Audio::isPlaying(VoiceId voice) const { return backend_ && backend_->isPlaying(voice); }

}  // namespace engine
