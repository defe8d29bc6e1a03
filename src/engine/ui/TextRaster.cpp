#include "engine/ui/TextRaster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/ui/FontLibrary.h"

namespace engine::ui {
namespace {

// Larger than any caption on any screen, and small enough to rasterise in a moment.
constexpr int kMaxPixelSize = 2048;

int lineAlign(TextAlign align) {
  float share = horizontalShare(align);
  return share == 0 ? TTF_WRAPPED_ALIGN_LEFT : share == 1 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SurfacePtr rasteriseText(const TextLook& look) {
  if (look.text.empty()) return nullptr;
  if (look.pixelSize <= 0 || look.pixelSize > kMaxPixelSize) {
    Log::error("the text \"" + printable(look.text) + "\" cannot be drawn " + std::to_string(look.pixelSize) + " pixels high");
    return nullptr;
  }
  TTF_Font* font = FontLibrary::instance().fontFor(look.text, look.bold, look.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, lineAlign(look.align));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, look.text.c_str(), SDL_Color{255, 255, 255, 255},
                                     static_cast<Uint32>(std::max(0, look.wrapPixels)));
  if (!surface) Log::error("the text \"" + printable(look.text) + "\" was not rasterised: " + TTF_GetError());
  return SurfacePtr(surface);
}

SurfacePtr rasteriseWithin(const TextLook& look, int maxWidth) {
  SurfacePtr surface = rasteriseText(look);
  if (!surface || maxWidth <= 0 || surface->w <= maxWidth) return surface;
  TextLook smaller = look;
  smaller.pixelSize = std::max(1, look.pixelSize * maxWidth / surface->w);
  if (SurfacePtr fitted = rasteriseText(smaller)) return fitted;
  return surface;
}

}  // namespace engine::ui
