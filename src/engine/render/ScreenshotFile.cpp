#include <optional>

#include "engine/render/PngWriter.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WindowPixels.h"

namespace engine {

struct ScreenshotWriting::Work {
  std::optional<PngWriting> png;
  std::string error;  // why the pixels could not be read
};

ScreenshotWriting::ScreenshotWriting(SDL_Renderer* renderer, const std::string& file) : work_(std::make_unique<Work>()) {
  // The software renderer's own window pixels are written as they are, read while they deflate;
  // other renderers' are read back first.
  SDL_RenderFlush(renderer);
  if (const SDL_Surface* surface = argbWindowPixels(renderer)) {
    work_->png.emplace(*surface, file, PngWriting::Reading::WhileDeflating);
  } else if (SurfacePtr copy = capture(renderer, work_->error)) {
    work_->png.emplace(*copy, file);
  }
}

ScreenshotWriting::~ScreenshotWriting() = default;

bool ScreenshotWriting::finish(std::string& error) {
  if (!work_->png) {
    error = work_->error;
    return false;
  }
  return work_->png->finish(error);
}

}  // namespace engine
