#pragma once
// A string rasterised by SDL_ttf in the font that has all its characters: white glyphs on a
// transparent surface, so that drawing can tint it any colour without rasterising again. While
// the application keeps captions on disk (CaptionCache), a caption found there is read instead.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/ui/TextAlign.h"

namespace engine::ui {

// Everything that changes the pixels of a rasterised text.
struct TextLook {
  std::string text;
  int pixelSize = 0;
  int wrapPixels = 0;  // 0: lines break only at line breaks
  bool bold = false;
  TextAlign align = TextAlign::Centre;  // lines of a wrapped text line up left, centred or right

  bool operator==(const TextLook&) const = default;
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Null for an empty string, and, with an error line, when the text cannot be drawn.
SurfacePtr rasteriseText(const TextLook& look);
// As rasteriseText, rasterised smaller when it comes out wider than maxWidth pixels (0: any
// width): how a one-line label that shrinks to fit is drawn.
SurfacePtr rasteriseWithin(const TextLook& look, int maxWidth);

}  // namespace engine::ui
