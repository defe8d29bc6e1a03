#include "engine/ui/FontChooser.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {

FcCharSet* charSetOf(const std::u32string& characters) {
  FcCharSet* set = FcCharSetCreate();
  for (char32_t point : characters) {
    if (point != kAllAscii) {
      FcCharSetAddChar(set, point);
      continue;
    }
    for (char32_t ascii = 0x20; ascii < 0x7F; ++ascii) FcCharSetAddChar(set, ascii);
  }
  return set;
}

}  // namespace

struct FontChooser::Fonts {
  FcConfig* config = nullptr;
};

FontChooser::FontChooser() : fonts_(std::make_unique<Fonts>()) {
  fonts_->config = FcInitLoadConfigAndFonts();
  if (!fonts_->config) Log::error("fontconfig found no font configuration: texts cannot be drawn");
}

FontChooser::~FontChooser() {
  if (fonts_->config) FcConfigDestroy(fonts_->config);
}

bool FontChooser::ready() const { return fonts_->config != nullptr; }

std::optional<FontFace> FontChooser::choose(const std::u32string& characters, bool bold) const {
  FcCharSet* required = charSetOf(characters);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddCharSet(pattern, FC_CHARSET, required);
  FcConfigSubstitute(fonts_->config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  // Best matches first; the first that has every character wins, so a Latin string keeps the
  // Latin family even though the Japanese one has Latin letters too. Fixed-width faces crowd
  // Latin letters, so they only serve when no proportional face has the characters.
  std::optional<FontFace> chosen, fixedWidth;
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(fonts_->config, pattern, FcFalse, nullptr, &result);
  for (int i = 0; sorted && i < sorted->nfont && !chosen; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetIsSubset(required, has)) continue;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
    int index = 0, weight = FC_WEIGHT_REGULAR, spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    // The upper bits of the index name an instance of a variable font; SDL_ttf opens the face.
    FontFace face{reinterpret_cast<const char*>(file), index & 0xFFFF, bold && weight < FC_WEIGHT_BOLD};
    if (spacing == FC_PROPORTIONAL) {
      chosen = face;
    } else if (!fixedWidth) {
      fixedWidth = face;
    }
  }
  if (sorted) FcFontSetDestroy(sorted);
  FcPatternDestroy(pattern);
  FcCharSetDestroy(required);
  return chosen ? chosen : fixedWidth;
}

}  // namespace engine::ui
