#pragma once
// Fontconfig's functions the font chooser calls. The library is opened when a caption is first
// missing from the disk cache rather than at start: reading its configuration and font lists
// costs more than drawing a caption. fontconfig.h gives the types and constants. The browser has
// no fontconfig (see FontChooserWeb.cpp).
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>

namespace engine::ui {

struct FontconfigLibrary {
  decltype(&FcInitLoadConfigAndFonts) InitLoadConfigAndFonts;
  decltype(&FcConfigDestroy) ConfigDestroy;
  decltype(&FcGetVersion) GetVersion;
  decltype(&FcConfigGetConfigFiles) ConfigGetConfigFiles;
  decltype(&FcConfigGetFontDirs) ConfigGetFontDirs;
  decltype(&FcStrListNext) StrListNext;
  decltype(&FcStrListDone) StrListDone;
  decltype(&FcCharSetCreate) CharSetCreate;
  decltype(&FcCharSetAddChar) CharSetAddChar;
  decltype(&FcCharSetDestroy) CharSetDestroy;
  decltype(&FcCharSetIsSubset) CharSetIsSubset;
  decltype(&FcPatternCreate) PatternCreate;
  decltype(&FcPatternDestroy) PatternDestroy;
  decltype(&FcPatternAddString) PatternAddString;
  decltype(&FcPatternAddInteger) PatternAddInteger;
  decltype(&FcPatternAddCharSet) PatternAddCharSet;
  decltype(&FcPatternGetCharSet) PatternGetCharSet;
  decltype(&FcPatternGetString) PatternGetString;
  decltype(&FcPatternGetBool) PatternGetBool;
  decltype(&FcPatternGetInteger) PatternGetInteger;
  decltype(&FcConfigSubstitute) ConfigSubstitute;
  decltype(&FcDefaultSubstitute) DefaultSubstitute;
  decltype(&FcFontSort) FontSort;
  decltype(&FcFontSetDestroy) FontSetDestroy;
  std::filesystem::path file;  // as loaded, for the stamp of what made the captions on disk
};

// The functions, from the first call on; null, with `error` set to one line that says why, when
// the library or one of them is missing (every later call answers the same).
const FontconfigLibrary* fontconfigLibrary(std::string& error);

}  // namespace engine::ui
