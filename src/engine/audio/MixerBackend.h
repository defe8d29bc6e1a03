#pragma once
// The real back end: SDL_mixer on the default sound device, each play on its own channel so
// that overlapping effects ring out together instead of cutting each other off.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class MixerBackend : public AudioBackend {
 public:
  // Null, with `error` set to a short reason, when there is no sound device.
  static std::unique_ptr<MixerBackend> open(std::string& error);
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  VoiceId play(const std::string& name, const std::shared_ptr<const Clip>& clip, float volume) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void setPaused(bool paused) override;

 private:
  explicit MixerBackend(const MixerLibrary& mix);
  Mix_Chunk* chunkFor(const std::string& name, const std::shared_ptr<const Clip>& clip);
  int freeChannel();

  const MixerLibrary& mix_;
  struct Loaded {
    std::shared_ptr<const Clip> clip;  // what the chunk was made from, to notice a replaced recipe
    Mix_Chunk* chunk;
  };
  std::map<std::string, Loaded, std::less<>> chunks_;
  std::vector<VoiceId> channelVoices_;  // the voice last started on each channel
  VoiceId lastVoice_ = kNoVoice;
  bool paused_ = false;
};

}  // namespace engine
