#include "engine/ui/FontChooser.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/MakerStamp.h"
#include "engine/ui/FontconfigLibrary.h"

namespace engine::ui {
namespace {

FcCharSet* charSetOf(const FontconfigLibrary& fc, const std::u32string& characters) {
  FcCharSet* set = fc.CharSetCreate();
  for (char32_t point : characters) {
    if (point != kAllAscii) {
      fc.CharSetAddChar(set, point);
      continue;
    }
    for (char32_t ascii = 0x20; ascii < 0x7F; ++ascii) fc.CharSetAddChar(set, ascii);
  }
  return set;
}

void addAll(const FontconfigLibrary& fc, FcStrList* list, std::vector<std::filesystem::path>& files) {
  if (!list) return;
  while (FcChar8* name = fc.StrListNext(list)) files.emplace_back(reinterpret_cast<const char*>(name));
  fc.StrListDone(list);
}

std::filesystem::path underVariable(const char* variable, const char* fallbackUnderHome, const char* name) {
  const char* folder = std::getenv(variable);
  if (folder && *folder) return std::filesystem::path(folder) / name;
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) / fallbackUnderHome / name : std::filesystem::path();
}

}  // namespace

struct FontChooser::Fonts {
  const FontconfigLibrary* fc = nullptr;
  FcConfig* config = nullptr;
};

FontChooser::FontChooser() : fonts_(std::make_unique<Fonts>()) {
  std::string error;
  fonts_->fc = fontconfigLibrary(error);
  if (!fonts_->fc) {
    Log::error("texts cannot be drawn: " + error);
    return;
  }
  fonts_->config = fonts_->fc->InitLoadConfigAndFonts();
  if (!fonts_->config) Log::error("fontconfig found no font configuration: texts cannot be drawn");
}

FontChooser::~FontChooser() {
  if (fonts_->config) fonts_->fc->ConfigDestroy(fonts_->config);
}

bool FontChooser::ready() const { return fonts_->config != nullptr; }

void FontChooser::describe(MakerInputs& inputs) const {
  const FontconfigLibrary& fc = *fonts_->fc;
  inputs.versions += " fontconfig " + std::to_string(fc.GetVersion());
  // What fontconfig reads besides its files: where they are, the languages it prefers, the
  // user's folders.
  for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG", "LC_ALL",
                           "LC_CTYPE", "LANG", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
    inputs.variables.emplace_back(name);
  inputs.files.push_back(fc.file);
  // Its configuration files and their folders (a file added to conf.d changes the folder), and
  // the font folders, each with its subfolders: adding, removing or replacing a font changes its
  // folder.
  addAll(fc, fc.ConfigGetConfigFiles(fonts_->config), inputs.files);
  addAll(fc, fc.ConfigGetFontDirs(fonts_->config), inputs.files);
  // The user's configuration, which fontconfig's own files include when it is there: one made
  // later makes the stamp stale too.
  for (const char* name : {"fontconfig/fonts.conf", "fontconfig/conf.d"})
    if (std::filesystem::path file = underVariable("XDG_CONFIG_HOME", ".config", name); !file.empty())
      inputs.files.push_back(file);
  if (const char* home = std::getenv("HOME"); home && *home)
    for (const char* name : {".fonts.conf", ".fonts.conf.d"}) inputs.files.push_back(std::filesystem::path(home) / name);
}

std::optional<FontFace> FontChooser::choose(const std::u32string& characters, bool bold) const {
  const FontconfigLibrary& fc = *fonts_->fc;
  FcCharSet* required = charSetOf(fc, characters);
  FcPattern* pattern = fc.PatternCreate();
  fc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  fc.PatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  fc.PatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  fc.PatternAddCharSet(pattern, FC_CHARSET, required);
  fc.ConfigSubstitute(fonts_->config, pattern, FcMatchPattern);
  fc.DefaultSubstitute(pattern);

  // Best matches first; the first that has every character wins, so a Latin string keeps the
  // Latin family even though the Japanese one has Latin letters too. Fixed-width faces crowd
  // Latin letters, so they only serve when no proportional face has the characters.
  std::optional<FontFace> chosen, fixedWidth;
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = fc.FontSort(fonts_->config, pattern, FcFalse, nullptr, &result);
  for (int i = 0; sorted && i < sorted->nfont && !chosen; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    if (fc.PatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !fc.CharSetIsSubset(required, has)) continue;
    if (fc.PatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    if (fc.PatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
    int index = 0, weight = FC_WEIGHT_REGULAR, spacing = FC_PROPORTIONAL;
    fc.PatternGetInteger(font, FC_INDEX, 0, &index);
    fc.PatternGetInteger(font, FC_WEIGHT, 0, &weight);
    fc.PatternGetInteger(font, FC_SPACING, 0, &spacing);
    // The upper bits of the index name an instance of a variable font; SDL_ttf opens the face.
    FontFace face{reinterpret_cast<const char*>(file), index & 0xFFFF, bold && weight < FC_WEIGHT_BOLD};
    if (spacing == FC_PROPORTIONAL) {
      chosen = face;
    } else if (!fixedWidth) {
      fixedWidth = face;
    }
  }
  if (sorted) fc.FontSetDestroy(sorted);
  fc.PatternDestroy(pattern);
  fc.CharSetDestroy(required);
  return chosen ? chosen : fixedWidth;
}

}  // namespace engine::ui
