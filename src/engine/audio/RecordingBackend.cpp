#include "engine/audio/RecordingBackend.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
// A headless run that goes on for hours must not grow without end; later plays are dropped.
constexpr size_t kKeptPlays = 10000;
}  // namespace

VoiceId RecordingBackend::play(const std::string& name, const std::shared_ptr<const Clip>& clip, float volume) {
  if (plays_.size() == kKeptPlays) return kNoVoice;
  plays_.push_back({name, Time::time(), volume, clip});
  endsAt_.push_back(Time::unscaledTime() + clip->seconds());
  return plays_.size();
}

void RecordingBackend::stop(VoiceId voice) {
  if (voice != kNoVoice && voice <= endsAt_.size()) endsAt_[voice - 1] = Time::unscaledTime();
}

bool RecordingBackend::isPlaying(VoiceId voice) const {
  return voice != kNoVoice && voice <= endsAt_.size() && Time::unscaledTime() < endsAt_[voice - 1];
}

}  // namespace engine
