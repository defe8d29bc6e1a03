/*
 * Loads fontconfig while the program runs and fills a table with the functions the font chooser
 * calls, so the program can start without the library. The table is made on the first request and
 * shared by later ones. When it cannot be had, the chooser logs the error and reports itself not
 * ready.
 */
#include "engine/ui/FontconfigLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine::ui {

const FontconfigLibrary* fontconfigLibrary(std::string& error) {
  // A local static is built once, even if several threads ask first at the same time.
  static const FunctionTable<FontconfigLibrary> loaded(
      "libfontconfig.so.1", "the font library",
      [](const SharedLibrary& library, FontconfigLibrary& f, std::string& reason) {
        // Notes which file the functions come from; FontChooser::describe lists it among the
        // inputs that make captions.
        f.file = library.fileHolding("FcFontSort");
        // The chain stops at the first function that does not bind, leaving the later pointers
        // unset, so the table is usable only when every bind succeeds. A further fontconfig call
        // needs its own link here.
        return library.bind(f.InitLoadConfigAndFonts, "FcInitLoadConfigAndFonts", reason) &&
               library.bind(f.ConfigDestroy, "FcConfigDestroy", reason) &&
               library.bind(f.GetVersion, "FcGetVersion", reason) &&
               library.bind(f.ConfigGetConfigFiles, "FcConfigGetConfigFiles", reason) &&
               library.bind(f.ConfigGetFontDirs, "FcConfigGetFontDirs", reason) &&
               library.bind(f.StrListNext, "FcStrListNext", reason) &&
               library.bind(f.StrListDone, "FcStrListDone", reason) &&
               library.bind(f.CharSetCreate, "FcCharSetCreate", reason) &&
               library.bind(f.CharSetAddChar, "FcCharSetAddChar", reason) &&
               library.bind(f.CharSetDestroy, "FcCharSetDestroy", reason) &&
               library.bind(f.CharSetIsSubset, "FcCharSetIsSubset", reason) &&
               library.bind(f.PatternCreate, "FcPatternCreate", reason) &&
               library.bind(f.PatternDestroy, "FcPatternDestroy", reason) &&
               library.bind(f.PatternAddString, "FcPatternAddString", reason) &&
               library.bind(f.PatternAddInteger, "FcPatternAddInteger", reason) &&
               library.bind(f.PatternAddCharSet, "FcPatternAddCharSet", reason) &&
               library.bind(f.PatternGetCharSet, "FcPatternGetCharSet", reason) &&
               library.bind(f.PatternGetString, "FcPatternGetString", reason) &&
               library.bind(f.PatternGetBool, "FcPatternGetBool", reason) &&
               library.bind(f.PatternGetInteger, "FcPatternGetInteger", reason) &&
               library.bind(f.ConfigSubstitute, "FcConfigSubstitute", reason) &&
               library.bind(f.DefaultSubstitute, "FcDefaultSubstitute", reason) &&
               library.bind(f.FontSort, "FcFontSort", reason) &&
               library.bind(f.FontSetDestroy, "FcFontSetDestroy", reason);
      });
  return loaded.get(error);
}

}  // namespace engine::ui
