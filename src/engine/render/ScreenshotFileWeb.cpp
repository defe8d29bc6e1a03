#include <SDL2/SDL_image.h>

#include "engine/render/Screenshot.h"

namespace engine {

// The browser build has no libpng and no threads; SDL_image writes the file (into the page's
// file system) before the constructor returns.
struct ScreenshotWriting::Work {
  bool written = false;
  std::string error;
};

ScreenshotWriting::ScreenshotWriting(SDL_Renderer* renderer, const std::string& file) : work_(std::make_unique<Work>()) {
  SurfacePtr surface = readBack(renderer, SDL_PIXELFORMAT_RGB24, work_->error);
  if (!surface) return;
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    work_->error = "cannot write the screenshot \"" + file + "\" (" + SDL_GetError() + ")";
    return;
  }
  work_->written = true;
}

ScreenshotWriting::~ScreenshotWriting() = default;

bool ScreenshotWriting::finish(std::string& error) {
  if (!work_->written) error = work_->error;
  return work_->written;
}

}  // namespace engine
