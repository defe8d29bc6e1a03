#include "engine/ui/FontLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// Stands for every printable ASCII character in a key.
constexpr char32_t kAscii = U' ';

bool isControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point < 0xA0); }

// The characters a font must have, sorted, without controls (line breaks need no glyph).
std::u32string charactersOf(const std::u32string& points) {
  std::u32string characters;
  for (char32_t point : points) {
    if (isControl(point)) continue;
    characters.push_back(point < 0x80 ? kAscii : point);
  }
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  return characters;
}

FcCharSet* charSetOf(const std::u32string& characters) {
  FcCharSet* set = FcCharSetCreate();
  for (char32_t point : characters) {
    if (point != kAscii) {
      FcCharSetAddChar(set, point);
      continue;
    }
    for (char32_t ascii = 0x20; ascii < 0x7F; ++ascii) FcCharSetAddChar(set, ascii);
  }
  return set;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  config_ = FcInitLoadConfigAndFonts();
  if (!config_) Log::error("fontconfig found no font configuration: texts cannot be drawn");
  // SDL_ttf counts its starts, so this one is ours to end whoever else uses it.
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) Log::error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
  if (ttfStarted_) TTF_Quit();
  if (config_) FcConfigDestroy(config_);
}

TTF_Font* FontLibrary::fontFor(std::string_view text, bool bold, int pixelSize) {
  if (!config_ || !ttfStarted_) return nullptr;
  std::optional<std::u32string> points = decodeUtf8(text);
  if (!points) {
    Log::error("a text is not valid UTF-8 and is not drawn: \"" + printable(text) + "\"");
    return nullptr;
  }
  std::u32string characters = charactersOf(*points);
  auto [choice, added] = choices_.try_emplace({bold, characters});
  if (added) {
    choice->second = choose(characters, bold);
    if (!choice->second) Log::error("no installed font has every character of \"" + printable(text) + "\"");
  }
  return choice->second ? open(*choice->second, pixelSize) : nullptr;
}

std::optional<FontLibrary::Face> FontLibrary::choose(const std::u32string& characters, bool bold) const {
  FcCharSet* required = charSetOf(characters);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddCharSet(pattern, FC_CHARSET, required);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  // Best matches first; the first that has every character wins, so a Latin string keeps the
  // Latin family even though the Japanese one has Latin letters too. Fixed-width faces crowd
  // Latin letters, so they only serve when no proportional face has the characters.
  std::optional<Face> chosen, fixedWidth;
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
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
    Face face{reinterpret_cast<const char*>(file), index & 0xFFFF, bold && weight < FC_WEIGHT_BOLD};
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

TTF_Font* FontLibrary::open(const Face& face, int pixelSize) {
  // One font for each face, set to the size asked for: opening a face reads and parses the file,
  // which costs far more than a change of size.
  FontKey key{face.file, face.index, face.drawnBold};
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) {
      Log::error("the font " + face.file + " did not open: " + TTF_GetError());
      return nullptr;
    }
    if (face.drawnBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    found = fonts_.emplace(std::move(key), OpenFont{font, pixelSize}).first;
  }
  OpenFont& open = found->second;
  if (open.pixelSize != pixelSize) {
    if (TTF_SetFontSize(open.font, pixelSize) != 0) {
      Log::error("the font " + face.file + " cannot be set " + std::to_string(pixelSize) + " pixels high: " + TTF_GetError());
      return nullptr;
    }
    open.pixelSize = pixelSize;
  }
  return open.font;
}

}  // namespace engine::ui
