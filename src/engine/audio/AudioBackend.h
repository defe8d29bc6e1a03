#pragma once
// Where plays go: the sound device, or a record of them for tests. Each play is a numbered
// voice, so that whoever started it can ask whether it still sounds or stop it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/Clip.h"

namespace engine {

using VoiceId = std::uint64_t;
constexpr VoiceId kNoVoice = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip at once, over whatever else plays; kNoVoice when it could not start.
  virtual VoiceId play(const std::string& name, const std::shared_ptr<const Clip>& clip, float volume) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  // Holds every voice where it is, and lets them go on; plays started meanwhile wait too.
  virtual void setPaused(bool paused) = 0;
};

}  // namespace engine
