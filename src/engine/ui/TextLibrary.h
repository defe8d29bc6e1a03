#pragma once
// SDL_ttf's functions the game calls to rasterise captions. On the desktop the library is opened
// when a caption is first missing from the disk cache rather than at start: a second start draws
// its captions from the cache and never loads it, nor FreeType and HarfBuzz. SDL_ttf.h gives the
// types and constants.
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::ui {

struct TextLibrary {
  decltype(&TTF_Init) Init;
  decltype(&TTF_Quit) Quit;
  decltype(&TTF_Linked_Version) Linked_Version;
  decltype(&TTF_GetFreeTypeVersion) GetFreeTypeVersion;
  decltype(&TTF_GetHarfBuzzVersion) GetHarfBuzzVersion;
  decltype(&TTF_OpenFontIndex) OpenFontIndex;
  decltype(&TTF_CloseFont) CloseFont;
  decltype(&TTF_SetFontStyle) SetFontStyle;
  decltype(&TTF_SetFontSize) SetFontSize;
  decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped;
  // The files of SDL_ttf, FreeType and HarfBuzz as loaded (none where they are linked into the
  // program), for the stamp of what made the captions on disk.
  std::vector<std::filesystem::path> files;
};

// The functions, from the first call on; null, with `error` set to one line that says why, when
// the library or one of them is missing (every later call answers the same).
const TextLibrary* textLibrary(std::string& error);

}  // namespace engine::ui
