/*
 * Binds the SDL_mixer functions the back end calls from the shared library at run time, filling a
 * table of function pointers. The table is a function-local static, constructed at the first call
 * and shared by all later ones.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const MixerLibrary* mixerLibrary(std::string& error) {
  static const FunctionTable<MixerLibrary> loaded(
      "libSDL2_mixer-2.0.so.0", "the sound library",
      [](const SharedLibrary& library, MixerLibrary& f, std::string& reason) {
        // The chain stops at the first function that cannot be bound, so a partly filled table
        // counts as a failure. A function added to the table needs its own bind here before the
        // back end may call it.
        return library.bind(f.OpenAudio, "Mix_OpenAudio", reason) &&
               library.bind(f.QuerySpec, "Mix_QuerySpec", reason) &&
               library.bind(f.CloseAudio, "Mix_CloseAudio", reason) &&
               library.bind(f.AllocateChannels, "Mix_AllocateChannels", reason) &&
               library.bind(f.LoadWAV_RW, "Mix_LoadWAV_RW", reason) &&
               library.bind(f.FreeChunk, "Mix_FreeChunk", reason) &&
               library.bind(f.PlayChannel, "Mix_PlayChannel", reason) && library.bind(f.Volume, "Mix_Volume", reason) &&
               library.bind(f.Playing, "Mix_Playing", reason) && library.bind(f.Pause, "Mix_Pause", reason) &&
               library.bind(f.Resume, "Mix_Resume", reason) && library.bind(f.HaltChannel, "Mix_HaltChannel", reason);
      });
  return loaded.get(error);
}

}  // namespace engine
