#pragma once
// Sprite rasters kept on disk between runs, so that a second start reads its pixels instead of
// rasterising every SVG again. An entry is found by the SVG's content and the raster's size, and
// holds the rasteriser's version and a checksum of its pixels: an entry that is damaged, cut
// short or made by another rasteriser reads as absent, and is made again and rewritten. Entries
// are written to a temporary file and renamed into place, so another copy of the program never
// reads half an entry. The cache is only ever a speed-up: a folder that cannot be written costs
// one debug line, and the program goes on rasterising.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/render/Screenshot.h"

namespace engine {

class RasterCache {
 public:
  // Raises this when the entries' layout or the way rasters are made changes.
  static constexpr std::uint32_t kFormatVersion = 1;

  // No folder: nothing is kept (each raster is made afresh).
  RasterCache() = default;
  // Entries older than the newest ones are removed, at the first write of a run, until the
  // folder holds at most three quarters of this.
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{96} << 20;

  // `rasteriser` names the version of what makes the rasters; entries of another are stale.
  RasterCache(std::filesystem::path folder, std::uint32_t rasteriser, std::uintmax_t maxBytes = kMaxBytes);

  // The stored raster of this SVG document at this long side (32-bit ARGB, straight alpha),
  // or null when there is none that can be trusted.
  SurfacePtr load(std::string_view document, int longSide) const;
  // Keeps `raster` (32-bit ARGB, straight alpha) for the next run.
  void store(std::string_view document, int longSide, const SDL_Surface& raster);

  // The file an entry is kept in.
  std::filesystem::path entryFile(std::string_view document, int longSide) const;

 private:
  bool prepareFolder();
  void trim();

  std::filesystem::path folder_;
  std::uint32_t rasteriser_ = 0;
  std::uintmax_t maxBytes_ = kMaxBytes;
  bool folderReady_ = false;
  bool writable_ = true;  // false after the first write that failed: no more tries this run
  bool trimmed_ = false;
};

}  // namespace engine
