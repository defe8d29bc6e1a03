#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontChooser.h"

namespace engine::ui {
namespace {

// The page ships its fonts in this folder of the packed files (a browser has no fontconfig);
// they are tried in the order of their names, so a name's number ranks its font.
constexpr const char* kShippedFonts = "/fonts";
constexpr int kProbeSize = 16;

bool hasEvery(TTF_Font* font, const std::u32string& characters) {
  for (char32_t point : characters) {
    if (point != kAllAscii) {
      if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(point))) return false;
      continue;
    }
    for (char32_t ascii = 0x20; ascii < 0x7F; ++ascii)
      if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(ascii))) return false;
  }
  return true;
}

bool isBoldFace(TTF_Font* font) {
  const char* style = TTF_FontFaceStyleName(font);
  return style && std::string_view(style).find("Bold") != std::string_view::npos;
}

}  // namespace

struct FontChooser::Fonts {
  std::vector<std::string> files;  // in the order they are tried
};

FontChooser::FontChooser() : fonts_(std::make_unique<Fonts>()) {
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(kShippedFonts, failure))
    if (entry.path().extension() == ".ttf") fonts_->files.push_back(entry.path().string());
  std::sort(fonts_->files.begin(), fonts_->files.end());
  if (fonts_->files.empty())
    Log::error(std::string("no font was shipped in ") + kShippedFonts + ": texts cannot be drawn");
}

FontChooser::~FontChooser() = default;

bool FontChooser::ready() const { return !fonts_->files.empty(); }

void FontChooser::describe(MakerInputs& inputs) const {
  inputs.files.emplace_back(kShippedFonts);
  for (const std::string& file : fonts_->files) inputs.files.emplace_back(file);
}

std::optional<FontFace> FontChooser::choose(const std::u32string& characters, bool bold) const {
  // The first font with every character, of the weight asked for where there is one; else the
  // first with every character, drawn bold when bold was asked.
  std::optional<FontFace> other;
  for (const std::string& file : fonts_->files) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), kProbeSize);
    if (!font) {
      Log::error("the font " + file + " did not open: " + TTF_GetError());
      continue;
    }
    const bool fits = hasEvery(font, characters), boldFace = isBoldFace(font);
    TTF_CloseFont(font);
    if (!fits) continue;
    if (boldFace == bold) return FontFace{file, 0, false};
    if (!other) other = FontFace{file, 0, bold && !boldFace};
  }
  return other;
}

}  // namespace engine::ui
