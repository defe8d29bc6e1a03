#pragma once
// Writes an opaque picture as an RGB PNG file, deflated in bands on several threads at once:
// a screenshot run spends less time waiting for its file.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HelperThread.h"

namespace engine {

// A PNG file being written on threads of the writing's own. `pixels` holds 32-bit ARGB (or
// XRGB) pixels, whose fourth byte is left out.
class PngWriting {
 public:
  enum class Reading {
    BeforeReturning,  // the pixels are read before the constructor returns: the picture may go
    WhileDeflating,   // they are read as the rows deflate: the picture stays until finish()
  };
  PngWriting(const SDL_Surface& pixels, std::string file, Reading reading = Reading::BeforeReturning);
  ~PngWriting();  // waits for the file
  PngWriting(const PngWriting&) = delete;
  PngWriting& operator=(const PngWriting&) = delete;

  // Waits for the file; false with `error` set, and no file left behind, when it could not be
  // written.
  bool finish(std::string& error);

 private:
  struct Work;
  std::unique_ptr<Work> work_;
  std::vector<HelperThread> helpers_;  // joined before the work they share goes
};

// Writes `pixels` to `file` and waits for it.
bool writePng(const SDL_Surface& pixels, const std::string& file, std::string& error);

}  // namespace engine
