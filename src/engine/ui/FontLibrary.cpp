/*
 * Finds an opened font for a text in two cached steps. The text is decoded and reduced to the set
 * of characters it needs, and the chooser's answer for that set and boldness is remembered. The
 * chosen face is then opened once and resized whenever another size is asked for. Both steps need
 * SDL_ttf started and the chooser ready, and otherwise yield nothing.
 */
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
  // For "né 5" the n, the space and the 5 all become kAllAscii, which leaves two characters:
  // kAllAscii and é.
  std::u32string characters;
  for (char32_t point : points) {
    if (isControl(point)) continue;
    characters.push_back(point < 0x80 ? kAllAscii : point);
  }
  // std::unique drops only neighbouring duplicates, so the sort has to come first. It also gives
  // texts with the same characters in another order the same key.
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
  std::string error;
  ttf_ = textLibrary(error);
  if (!ttf_) {
    Log::error("texts cannot be drawn: " + error);
    return;
  }
  // SDL_ttf counts its starts, so this one is ours to end whoever else uses it.
  ttfStarted_ = ttf_->Init() == 0;
  if (!ttfStarted_) Log::error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before SDL_ttf quits. When the library did not load there are none, so
  // the null ttf_ is not touched.
  for (auto& [key, open] : fonts_) ttf_->CloseFont(open.font);
  if (ttfStarted_) ttf_->Quit();
}

std::optional<MakerInputs> FontLibrary::makerInputs() const {
  if (!ttfStarted_ || !chooser_.ready()) return std::nullopt;
  auto dotted = [](int major, int minor, int patch) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  };
  const SDL_version* linked = ttf_->Linked_Version();
  int freeType[3] = {}, harfBuzz[3] = {};
  ttf_->GetFreeTypeVersion(&freeType[0], &freeType[1], &freeType[2]);
  ttf_->GetHarfBuzzVersion(&harfBuzz[0], &harfBuzz[1], &harfBuzz[2]);
  MakerInputs inputs{"SDL_ttf " + dotted(linked->major, linked->minor, linked->patch) + " FreeType " +
                         dotted(freeType[0], freeType[1], freeType[2]) + " HarfBuzz " +
                         dotted(harfBuzz[0], harfBuzz[1], harfBuzz[2]),
                     {"LD_LIBRARY_PATH"},
                     ttf_->files};
  chooser_.describe(inputs);
  return inputs;
}

FontInUse FontLibrary::fontFor(std::string_view text, bool bold, int pixelSize) {
  if (!chooser_.ready() || !ttfStarted_) return {};
  std::optional<std::u32string> points = decodeUtf8(text);
  if (!points) {
    Log::error("a text is not valid UTF-8 and is not drawn: \"" + printable(text) + "\"");
    return {};
  }
  std::u32string characters = charactersOf(*points);
  // A new key starts with an empty choice, and a failed search leaves it empty. Later texts with
  // the same set then return nothing without a new search or error line.
  auto [choice, added] = choices_.try_emplace({bold, characters});
  if (added) {
    choice->second = chooser_.choose(characters, bold);
    if (!choice->second) Log::error("no installed font has every character of \"" + printable(text) + "\"");
  }
  if (!choice->second) return {};
  // The file name points into choices_, whose entries are not erased and do not move when others
  // are added. The font may still be null here if opening failed.
  return {open(*choice->second, pixelSize), &choice->second->file};
}

TTF_Font* FontLibrary::open(const Face& face, int pixelSize) {
  // One font for each face, set to the size asked for: opening a face reads and parses the file,
  // which costs far more than a change of size.
  FontKey key{face.file, face.index, face.drawnBold};
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    TTF_Font* font = ttf_->OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) {
      Log::error("the font " + face.file + " did not open: " + TTF_GetError());
      return nullptr;
    }
    if (face.drawnBold) ttf_->SetFontStyle(font, TTF_STYLE_BOLD);
    // Only an opened font is kept, so a face that failed to open is tried again on the next call.
    found = fonts_.emplace(std::move(key), OpenFont{font, pixelSize}).first;
  }
  OpenFont& open = found->second;
  // The font is shared by all sizes of its face, so this also changes a pointer handed out
  // earlier. That is why a caller may use a font only until the next call.
  if (open.pixelSize != pixelSize) {
    if (ttf_->SetFontSize(open.font, pixelSize) != 0) {
      Log::error("the font " + face.file + " cannot be set " + std::to_string(pixelSize) + " pixels high: " + TTF_GetError());
      return nullptr;
    }
    // Recorded only after the change succeeded; after a failure the old size stays and the next
    // call tries again.
    open.pixelSize = pixelSize;
  }
  return open.font;
}

}  // namespace engine::ui
