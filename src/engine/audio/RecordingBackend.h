#pragma once
// The back end of headless runs: plays nothing and keeps each play, so tests can read which
// clip played when. A play counts as sounding for its clip's length of real time, as it would
// on a device, which does not slow down with the game's time scale.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct RecordedPlay {
  std::string clip;
  double time;  // Time::time() when it was played
  float volume;
  std::shared_ptr<const Clip> samples;  // what a device would have played
};

class RecordingBackend : public AudioBackend {
 public:
  VoiceId play(const std::string& name, const std::shared_ptr<const Clip>& clip, float volume) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void setPaused(bool) override {}

  const std::vector<RecordedPlay>& plays() const { return plays_; }

 private:
  std::vector<RecordedPlay> plays_;
  std::vector<double> endsAt_;  // per voice, on the unscaled clock
};

}  // namespace engine
