#include "engine/audio/MixerLibrary.h"

namespace engine {

// The browser build links SDL_mixer into the program, so its functions are there from the start.
const MixerLibrary* mixerLibrary(std::string&) {
  static const MixerLibrary linked{&Mix_OpenAudio,  &Mix_QuerySpec, &Mix_CloseAudio,  &Mix_AllocateChannels,
                                   &Mix_LoadWAV_RW, &Mix_FreeChunk, &Mix_PlayChannel, &Mix_Volume,
                                   &Mix_Playing,    &Mix_Pause,     &Mix_Resume,      &Mix_HaltChannel};
  return &linked;
}

}  // namespace engine
