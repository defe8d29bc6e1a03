/*
 * Opens SDL_ttf at run time, once, and hands out the table of its functions that captions are
 * drawn with.
 */
#include "engine/ui/TextLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine::ui {

const TextLibrary* textLibrary(std::string& error) {
  // A function-local static, so the opening and binding run on the first call and later calls
  // reuse that outcome, whether it succeeded or failed.
  static const FunctionTable<TextLibrary> loaded(
      "libSDL2_ttf-2.0.so.0", "the text library", [](const SharedLibrary& library, TextLibrary& f, std::string& reason) {
        // Glyphs are shaped by HarfBuzz and drawn by FreeType, as SDL_ttf finds them.
        f.files = {library.fileHolding("TTF_RenderUTF8_Blended_Wrapped"), library.fileHolding("FT_Library_Version"),
                   library.fileHolding("hb_version")};
        // The chain stops at the first name that does not bind, so one missing function fails the
        // whole load. A function added to TextLibrary needs its own bind here.
        return library.bind(f.Init, "TTF_Init", reason) && library.bind(f.Quit, "TTF_Quit", reason) &&
               library.bind(f.Linked_Version, "TTF_Linked_Version", reason) &&
               library.bind(f.GetFreeTypeVersion, "TTF_GetFreeTypeVersion", reason) &&
               library.bind(f.GetHarfBuzzVersion, "TTF_GetHarfBuzzVersion", reason) &&
               library.bind(f.OpenFontIndex, "TTF_OpenFontIndex", reason) &&
               library.bind(f.CloseFont, "TTF_CloseFont", reason) &&
               library.bind(f.SetFontStyle, "TTF_SetFontStyle", reason) &&
               library.bind(f.SetFontSize, "TTF_SetFontSize", reason) &&
               library.bind(f.SetFontWrappedAlign, "TTF_SetFontWrappedAlign", reason) &&
               library.bind(f.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped", reason);
      });
  return loaded.get(error);
}

}  // namespace engine::ui
