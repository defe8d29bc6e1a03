#pragma once
// Rasters kept on disk between runs (sprites, captions), so that a second start reads their
// pixels instead of making them again. An entry is found by what it shows (an SVG document, a
// caption's look) and a size, and holds the key of its maker (see platform/MakerStamp.h), a
// checksum of its pixels and, when asked, the identity of a file it was made from (the font of a
// caption): an entry that is damaged, cut short, made by another maker or from a changed file
// reads as absent, and is made again and rewritten. Entries are written to a temporary file and
// renamed into place, so another copy of the program never reads half an entry. The cache is
// only ever a speed-up: a folder that cannot be written costs one debug line, and the program
// goes on making its rasters.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Screenshot.h"

namespace engine {

class RasterCache {
 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

 public:
  // Reading an entry marks it used when it was last marked longer ago than this.
  static constexpr std::int64_t kUseResolutionSeconds = 3600;
  // Raises this when the entries' layout or the way rasters are made changes.
  static constexpr std::uint32_t kFormatVersion = 3;
  // Entries older than the newest ones are removed, at the first write of a run, until the
  // folder holds at most three quarters of this.
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{96} << 20;

  // The key of what makes the rasters; asked at the first load or store, and not again while it
  // gives one. None: no entry is trusted and none is written.
  using Maker = std::function<std::optional<std::uint64_t>()>;

  // No folder: nothing is kept (each raster is made afresh).
  RasterCache() = default;
  // `contents` names the rasters in the debug line of a folder that cannot be written.
  RasterCache(std::filesystem::path folder, Maker maker, std::string contents = "sprite rasters",
              std::uintmax_t maxBytes = kMaxBytes);

  // An entry whose header holds, with its pixels still to be read.
  class Reading {
   public:
    int width() const { return width_; }
    int height() const { return height_; }
    bool opaque() const { return opaque_; }  // no pixel lets anything through
    // Reads the pixels (32-bit ARGB, straight alpha) into rows `pitch` bytes apart; false when
    // they are not all there or not the ones written: then they must not be shown. Once only.
    bool pixelsInto(void* pixels, int pitch);

   private:
    friend class RasterCache;
    // The entry's open file, closed with it.
    class Descriptor {
     public:
      Descriptor() = default;
      Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
      Descriptor& operator=(Descriptor&& other) noexcept;
      ~Descriptor() { reset(); }
      void reset(int descriptor = -1);
      int get() const { return descriptor_; }
      explicit operator bool() const { return descriptor_ >= 0; }

     private:
      int descriptor_ = -1;
    };
    std::filesystem::path file_;
    Descriptor in_;
    int width_ = 0, height_ = 0;
    bool opaque_ = false;
    std::uint64_t pixelHash_ = 0;
    std::int64_t lastUsed_ = 0;  // its modification time, in seconds
  };

  // The stored entry of `what` at `size` while its header can be trusted, so that its pixels can
  // be read straight to where they are drawn from.
  std::optional<Reading> find(std::string_view what, int size);
  // The stored raster of `what` at `size` (32-bit ARGB, straight alpha), or null when there is
  // none that can be trusted.
  SurfacePtr load(std::string_view what, int size);
  // Keeps `raster` (32-bit ARGB, straight alpha) for the next run; `origin`, when given, is a
  // file whose change makes the entry stale.
  void store(std::string_view what, int size, const SDL_Surface& raster, const std::filesystem::path& origin = {});

  // The file an entry is kept in.
  std::filesystem::path entryFile(std::string_view what, int size) const;

 private:
  std::optional<std::uint64_t> makerKey();
  bool prepareFolder();
  void trim();

  std::filesystem::path folder_;
  Maker maker_;
  std::optional<std::uint64_t> makerKey_;
  std::string contents_;
  std::uintmax_t maxBytes_ = kMaxBytes;
  bool folderReady_ = false;
  bool writable_ = true;  // false after the first write that failed: no more tries this run
  bool trimmed_ = false;
};

}  // namespace engine
