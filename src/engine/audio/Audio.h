#pragma once
// The sound of a run: its clip library and where plays go. The application owns one; game code
// reaches it through Audio::current(). Without a sound device the run is silent: plays are
// accepted and dropped, after one warning.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingBackend.h"

namespace engine {

class Audio {
 public:
  enum class Output { Device, Recording };

  explicit Audio(Output output);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The audio of the running application (the most recently made one still alive), or null.
  static Audio* current();
  // The plays kept by the running audio when it records; null when it plays on a device.
  static const std::vector<RecordedPlay>* recording();

  ClipLibrary& clips() { return clips_; }

  // Plays the named clip over whatever else sounds, at a volume from 0 to 1. An unknown name
  // gets one error line and plays nothing.
  VoiceId play(std::string_view clipName, float volume);
  void stop(VoiceId voice);
  bool isPlaying(VoiceId voice) const;
  // While the window is in the background every sound holds still, and goes on when it is back.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

 private:
  ClipLibrary clips_;
  std::unique_ptr<AudioBackend> backend_;  // null in a silent run
  RecordingBackend* recorder_ = nullptr;   // the back end, when it records
  Audio* previous_;
  bool paused_ = false;
};

}  // namespace engine
