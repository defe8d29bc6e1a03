#pragma once
// Reading back what the renderer has drawn: as a surface, or written to a PNG file.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The renderer's whole output in `format`; null (with `error` set) when it cannot be read.
SurfacePtr readBack(SDL_Renderer* renderer, Uint32 format, std::string& error);
// The renderer's whole output as 32-bit ARGB pixels; null (with `error` set) when it cannot be read.
SurfacePtr capture(SDL_Renderer* renderer, std::string& error);
// The renderer's output being written to a PNG file, on threads of its own: the renderer must
// draw nothing more, and it and its window must stay open, until finish() (or the destructor)
// has waited for the file.
class ScreenshotWriting {
 public:
  ScreenshotWriting(SDL_Renderer* renderer, const std::string& file);
  ~ScreenshotWriting();  // waits for the file
  ScreenshotWriting(const ScreenshotWriting&) = delete;
  ScreenshotWriting& operator=(const ScreenshotWriting&) = delete;

  // Waits for the file; false with `error` set when it could not be written.
  bool finish(std::string& error);

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

// Writes the renderer's output to `file` as a PNG; false with `error` set when it cannot.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error);

}  // namespace engine
