/*
 * Plays clips through SDL_mixer. open() brings up the library, SDL's audio subsystem and the
 * device in that order, and constructs a back end only when all three succeeded. A play turns its
 * clip into a mixer chunk cached by name, takes a channel that is not in use and notes a fresh
 * voice number against it; stop() and isPlaying() search those notes to get from a voice back to
 * its channel.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Channels start at 32 and grow by 32 when all are busy, up to 256, beyond which a play is
// dropped.
constexpr int kFirstChannels = 32;
constexpr int kMoreChannels = 32;
constexpr int kMostChannels = 256;
// About 12 ms at 44.1 kHz: short enough that a throw's sound lands with the tap.
constexpr int kBufferFrames = 512;

std::string sampleFormat(SDL_AudioFormat format) {
  std::string bits = std::to_string(SDL_AUDIO_BITSIZE(format)) + "-bit ";
  if (SDL_AUDIO_ISFLOAT(format)) return bits + "float";
  return bits + (SDL_AUDIO_ISSIGNED(format) ? "signed" : "unsigned");
}

// For --verbose: which device the sound goes to, and in what form.
void describeDevice(const MixerLibrary& mix) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (mix.QuerySpec(&rate, &format, &channels) == 0) return;
  std::string device = "the default device";
  char* name = nullptr;
  SDL_AudioSpec preferred;
  if (SDL_GetDefaultAudioInfo(&name, &preferred, 0) == 0 && name) {
    device = std::string("\"") + name + "\"";
    SDL_free(name);
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  Log::debug("sound: " + device + " of the " + (driver ? driver : "unknown") + " audio driver, " +
             std::to_string(rate) + " Hz, " + sampleFormat(format) + ", " + std::to_string(channels) + " channels, " +
             std::to_string(kBufferFrames) + "-frame buffer");
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open(std::string& error) {
  const MixerLibrary* mix = mixerLibrary(error);
  if (!mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio driver is available (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (mix->OpenAudio(Clip::kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    error = std::string("the sound device could not be opened (") + Mix_GetError() + ")";
    // Balances the successful SDL_InitSubSystem above, since no back end will exist whose
    // destructor could do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  describeDevice(*mix);
  return std::unique_ptr<MixerBackend>(new MixerBackend(*mix));
}

// AllocateChannels returns the number of channels it really set up, so the voice table is sized by
// that and not by the number requested.
MixerBackend::MixerBackend(const MixerLibrary& mix)
    : mix_(mix), channelVoices_(static_cast<size_t>(mix.AllocateChannels(kFirstChannels)), kNoVoice) {}

// Teardown runs opposite to open(): chunks are freed while the mixer is still open, then the
// device closes, then the subsystem is released.
MixerBackend::~MixerBackend() {
  for (auto& [name, loaded] : chunks_) mix_.FreeChunk(loaded.chunk);
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::chunkFor(const std::string& name, const std::shared_ptr<const Clip>& clip) {
  auto found = chunks_.find(name);
  // Clips are compared by pointer: the library hands out the same clip until its recipe changes,
  // so a different pointer under a known name means the cached chunk is stale.
  if (found != chunks_.end() && found->second.clip == clip) return found->second.chunk;
  if (found != chunks_.end()) {
    // The recipe was replaced. Freeing a chunk stops the channels still playing it.
    mix_.FreeChunk(found->second.chunk);
    chunks_.erase(found);
  }
  std::vector<std::uint8_t> bytes = wavFile(*clip);
  // The chunk gets its own converted samples, so the local bytes may go when this returns; the
  // final 1 has the mixer close the stream.
  Mix_Chunk* chunk = mix_.LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    Log::error("sound: the clip \"" + name + "\" could not be loaded (" + Mix_GetError() + ")");
    return nullptr;
  }
  chunks_[name] = {clip, chunk};
  return chunk;
}

// A paused channel still counts as playing, so a sound on hold never loses its channel to a new
// one.
int MixerBackend::freeChannel() {
  for (int channel = 0; channel < static_cast<int>(channelVoices_.size()); ++channel)
    if (!mix_.Playing(channel)) return channel;
  const int had = static_cast<int>(channelVoices_.size());
  if (had >= kMostChannels) return -1;
  channelVoices_.resize(static_cast<size_t>(mix_.AllocateChannels(had + kMoreChannels)), kNoVoice);
  // After growth the first new channel has the old count as its index: with 32 busy channels
  // growing to 64, channel 32 is returned. If the mixer added none, the result is -1.
  return static_cast<int>(channelVoices_.size()) > had ? had : -1;
}

VoiceId MixerBackend::play(const std::string& name, const std::shared_ptr<const Clip>& clip, float volume) {
  Mix_Chunk* chunk = chunkFor(name, clip);
  if (!chunk) return kNoVoice;
  const int channel = freeChannel();
  if (channel < 0) {
    Log::debug("sound: \"" + name + "\" was dropped, every channel is busy");
    return kNoVoice;
  }
  // The volume is set before the play starts so the first samples already have it.
  mix_.Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  if (mix_.PlayChannel(channel, chunk, 0) < 0) {
    Log::error("sound: \"" + name + "\" could not be played (" + Mix_GetError() + ")");
    return kNoVoice;
  }
  // Pausing all channels reaches only those playing at that moment, so a play started during a
  // pause must be held individually.
  if (paused_) mix_.Pause(channel);
  // Overwriting the entry retires the voice that used this channel before, so its old number can
  // no longer stop or report the new sound.
  channelVoices_[static_cast<size_t>(channel)] = ++lastVoice_;
  return lastVoice_;
}

void MixerBackend::setPaused(bool paused) {
  paused_ = paused;
  if (paused)
    mix_.Pause(-1);
  else
    mix_.Resume(-1);
}

void MixerBackend::stop(VoiceId voice) {
  auto channel = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
  // The kNoVoice test matters because channels not used yet hold that value, and the search would
  // match the first of them.
  if (voice != kNoVoice && channel != channelVoices_.end())
    mix_.HaltChannel(static_cast<int>(channel - channelVoices_.begin()));
}

// A voice stays noted after its sound ends, so finding it is not enough and the channel itself is
// asked as well.
bool MixerBackend::isPlaying(VoiceId voice) const {
  auto channel = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
  return voice != kNoVoice && channel != channelVoices_.end() &&
         mix_.Playing(static_cast<int>(channel - channelVoices_.begin())) != 0;
}

}  // namespace engine
