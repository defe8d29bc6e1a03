#include "engine/ui/TextLibrary.h"

namespace engine::ui {

// The browser build links SDL_ttf into the program, so its functions are there from the start.
const TextLibrary* textLibrary(std::string&) {
  static const TextLibrary linked{&TTF_Init,
                                  &TTF_Quit,
                                  &TTF_Linked_Version,
                                  &TTF_GetFreeTypeVersion,
                                  &TTF_GetHarfBuzzVersion,
                                  &TTF_OpenFontIndex,
                                  &TTF_CloseFont,
                                  &TTF_SetFontStyle,
                                  &TTF_SetFontSize,
                                  &TTF_SetFontWrappedAlign,
                                  &TTF_RenderUTF8_Blended_Wrapped,
                                  {}};
  return &linked;
}

}  // namespace engine::ui
