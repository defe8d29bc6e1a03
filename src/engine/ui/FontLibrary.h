#pragma once
// Fonts for texts in any of the game's languages. Fontconfig picks, for the characters of each
// string, an installed sans font that has a glyph for every one of them (Latin and Cyrillic come
// from one family, Japanese from another), and SDL_ttf opens it at the size asked for. Both
// libraries are opened when the library is first used, which a start that finds every caption
// in the disk cache never does.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/FontChooser.h"
#include "engine/ui/TextLibrary.h"

namespace engine::ui {

// A font to draw with, and the file it was opened from.
struct FontInUse {
  TTF_Font* font = nullptr;
  const std::string* file = nullptr;
};

class FontLibrary {
 public:
  // Lives until the program exits; starts SDL_ttf on first use and closes every font at exit.
  static FontLibrary& instance();

  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // A font, `pixelSize` pixels high, with a glyph for every character of the UTF-8 `text`; bold
  // when asked (drawn bold when the family has no bold face). Null, with an error line, for bytes
  // that are not UTF-8 or characters that no installed font has all of (one line per such set).
  // The font is valid until the next call.
  FontInUse fontFor(std::string_view text, bool bold, int pixelSize);
  // SDL_ttf's functions; null while it could not be loaded.
  const TextLibrary* functions() const { return ttf_; }
  // What makes captions: SDL_ttf, FreeType, HarfBuzz and fontconfig with what steers its choice
  // of fonts (see MakerStamp.h); none while either cannot be used.
  std::optional<MakerInputs> makerInputs() const;

 private:
  using Face = FontFace;
  using FontKey = std::tuple<std::string, int, bool>;  // file, face index, drawn bold
  struct OpenFont {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
  };

  FontLibrary();
  TTF_Font* open(const Face& face, int pixelSize);

  const TextLibrary* ttf_ = nullptr;
  FontChooser chooser_;
  bool ttfStarted_ = false;
  // Keyed by the bold flag and the string's characters, with all of ASCII as one entry, so that
  // a score counting up does not look up a font for every new number.
  std::map<std::pair<bool, std::u32string>, std::optional<Face>> choices_;
  std::map<FontKey, OpenFont> fonts_;
};

}  // namespace engine::ui
