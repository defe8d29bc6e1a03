/*
 * Produces the white glyph surface for a TextLook, from the caption cache when it holds one and
 * through SDL_ttf otherwise. rasteriseWithin checks the size, asks the cache, then calls
 * drawWithin, which may draw a second time at a smaller size; the result is stored for the next
 * request.
 */
#include "engine/ui/TextRaster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/ui/CaptionCache.h"
#include "engine/ui/FontLibrary.h"

namespace engine::ui {
namespace {

// Larger than any caption on any screen, and small enough to rasterise in a moment.
constexpr int kMaxPixelSize = 2048;

// The exact comparisons hold because horizontalShare gives exactly 0, 0.5 or 1: BottomRight is 8,
// 8 % 3 is 2, so its share is 1.
int lineAlign(TextAlign align) {
  float share = horizontalShare(align);
  return share == 0 ? TTF_WRAPPED_ALIGN_LEFT : share == 1 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}

// Drawn by SDL_ttf; `fontFile` is set to the font's file.
SurfacePtr draw(const TextLook& look, std::string& fontFile) {
  FontLibrary& fonts = FontLibrary::instance();
  FontInUse font = fonts.fontFor(look.text, look.bold, look.pixelSize);
  if (!font.font) return nullptr;
  fontFile = *font.file;
  const TextLibrary& ttf = *fonts.functions();
  // The alignment is set on the font rather than passed to the render call, so it must come first.
  ttf.SetFontWrappedAlign(font.font, lineAlign(look.align));
  SDL_Surface* surface = ttf.RenderUTF8_Blended_Wrapped(font.font, look.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, look.wrapPixels)));
  if (!surface) Log::error("the text \"" + printable(look.text) + "\" was not rasterised: " + TTF_GetError());
  return SurfacePtr(surface);
}

SurfacePtr drawWithin(const TextLook& look, int maxWidth, std::string& fontFile) {
  SurfacePtr surface = draw(look, fontFile);
  if (!surface || maxWidth <= 0 || surface->w <= maxWidth) return surface;
  TextLook smaller = look;
  // A raster 600 wide at size 48 with a limit of 400 is redrawn at 32. The new width is not
  // checked again.
  smaller.pixelSize = std::max(1, look.pixelSize * maxWidth / surface->w);
  if (SurfacePtr fitted = draw(smaller, fontFile)) return fitted;
  return surface;
}

}  // namespace

SurfacePtr rasteriseText(const TextLook& look) { return rasteriseWithin(look, 0); }

SurfacePtr rasteriseWithin(const TextLook& look, int maxWidth) {
  if (look.text.empty()) return nullptr;
  if (look.pixelSize <= 0 || look.pixelSize > kMaxPixelSize) {
    Log::error("the text \"" + printable(look.text) + "\" cannot be drawn " + std::to_string(look.pixelSize) + " pixels high");
    return nullptr;
  }
  CaptionCache* cache = CaptionCache::current();
  if (cache)
    if (SurfacePtr kept = cache->load(look, maxWidth)) return kept;
  std::string fontFile;
  SurfacePtr surface = drawWithin(look, maxWidth, fontFile);
  // Stored under the look that was asked for, not the shrunken one, so the same request finds it.
  // A failure is not stored.
  if (cache && surface) cache->store(look, maxWidth, *surface, fontFile);
  return surface;
}

}  // namespace engine::ui
