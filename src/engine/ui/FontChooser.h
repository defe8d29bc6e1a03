#pragma once
// Which font file draws a set of characters: on the desktop fontconfig's best sans font that has
// every one of them; in the browser, the first of the fonts shipped with the page that has them.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/MakerStamp.h"

namespace engine::ui {

// In a set of characters, stands for every printable ASCII character.
constexpr char32_t kAllAscii = U' ';

struct FontFace {
  std::string file;
  int index = 0;
  bool drawnBold = false;  // the family has no bold face: SDL_ttf draws this one bold
};

class FontChooser {
 public:
  FontChooser();
  ~FontChooser();
  FontChooser(const FontChooser&) = delete;
  FontChooser& operator=(const FontChooser&) = delete;

  // False, after an error line, when no font can be chosen at all.
  bool ready() const;
  // Adds what steers the choice to the inputs of what makes captions (see MakerStamp.h); only
  // while ready.
  void describe(MakerInputs& inputs) const;
  // `characters` are sorted and unique, without controls, kAllAscii standing for ASCII.
  std::optional<FontFace> choose(const std::u32string& characters, bool bold) const;

 private:
  struct Fonts;  // fontconfig's configuration, or the fonts shipped with the page
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine::ui
