#include "engine/ui/FontLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// Each window size and font size opens a font; past this many they are all closed and the
// ones still in use open again.
constexpr size_t kOpenFontLimit = 48;

bool isControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point < 0xA0); }

// The characters a font must have, sorted, without controls (line breaks need no glyph).
std::u32string charactersOf(const std::u32string& points) {
  std::u32string characters;
  for (char32_t point : points) {
    if (isControl(point)) continue;
    characters.push_back(point < 0x80 ? kAllAscii : point);
  }
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  return characters;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  // SDL_ttf counts its starts, so this one is ours to end whoever else uses it.
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) Log::error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::fontFor(std::string_view text, bool bold, int pixelSize) {
  if (!chooser_.ready() || !ttfStarted_) return nullptr;
  std::optional<std::u32string> points = decodeUtf8(text);
  if (!points) {
    Log::error("a text is not valid UTF-8 and is not drawn: \"" + printable(text) + "\"");
    return nullptr;
  }
  std::u32string characters = charactersOf(*points);
  auto [choice, added] = choices_.try_emplace({bold, characters});
  if (added) {
    choice->second = chooser_.choose(characters, bold);
    if (!choice->second) Log::error("no installed font has every character of \"" + printable(text) + "\"");
  }
  return choice->second ? open(*choice->second, pixelSize) : nullptr;
}

TTF_Font* FontLibrary::open(const Face& face, int pixelSize) {
  FontKey key{face.file, face.index, pixelSize, face.drawnBold};
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  if (fonts_.size() >= kOpenFontLimit) {
    for (auto& [openKey, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
  }
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
  if (!font) {
    Log::error("the font " + face.file + " did not open: " + TTF_GetError());
    return nullptr;
  }
  if (face.drawnBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_.emplace(std::move(key), font);
  return font;
}

}  // namespace engine::ui
