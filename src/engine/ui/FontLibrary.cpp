#include "engine/ui/FontLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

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
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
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
