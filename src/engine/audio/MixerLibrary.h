#pragma once
// SDL_mixer's functions the sound back end calls. On the desktop the library is opened when the
// sound device is first opened rather than at start: it brings some twenty libraries of its own
// (decoders, FluidSynth, JACK) that headless runs never need. SDL_mixer.h gives the types and
// constants.
#include <SDL2/SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_HaltChannel) HaltChannel;
};

// The functions, from the first call on; null, with `error` set to one line that says why, when
// the library or one of them is missing (every later call answers the same).
const MixerLibrary* mixerLibrary(std::string& error);

}  // namespace engine
