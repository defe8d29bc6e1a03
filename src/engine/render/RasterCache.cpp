#include "engine/render/RasterCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/ContentHash.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/core/Quoted.h"
#include "engine/platform/MakerStamp.h"
#include "engine/render/AffineBlit.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'S', 'V', 'G', 'R', 'A', 'S', 'T', 'R'};
// No raster is longer than the sprite library's longest side, plus a pixel of rounding.
constexpr int kMaxSide = 4097;

// No file a raster is made from has a longer path.
constexpr std::uint32_t kMaxOriginBytes = 4096;
constexpr const char* kExtension = ".raster";

// Followed by the origin's path (originBytes long, none when 0), then the rows of pixels.
struct EntryHeader {
  char magic[8];
  std::uint32_t format;
  std::uint32_t originBytes;
  std::uint64_t maker;
  std::uint64_t whatHash;
  std::uint64_t whatSize;
  std::int32_t size;
  std::int32_t width;
  std::int32_t height;
  std::int32_t opaque;  // 1 when no pixel lets anything through, else 0
  std::uint64_t originIdentity;  // hash of the origin's identity when the entry was made
  std::uint64_t pixelHash;
};

std::size_t rowBytes(int width) { return static_cast<std::size_t>(width) * 4; }

// Of the pixels and the opaque flag beside them, which drawing trusts as much.
std::uint64_t pixelHash(const void* pixels, int pitch, int width, int height, bool opaque) {
  std::uint64_t hash = opaque ? 1 : 0;
  for (int row = 0; row < height; ++row)
    hash = contentHash(static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch, rowBytes(width), hash);
  return hash;
}

std::uint64_t identityHash(const std::filesystem::path& origin) { return contentHash(fileIdentity(origin)); }

}  // namespace

RasterCache::RasterCache(std::filesystem::path folder, Maker maker, std::string contents, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maker_(std::move(maker)), contents_(std::move(contents)), maxBytes_(maxBytes) {}

std::filesystem::path RasterCache::entryFile(std::string_view what, int size) const {
  char name[48];
  std::snprintf(name, sizeof name, "%016llx-%d%s", static_cast<unsigned long long>(contentHash(what)), size,
                kExtension);
  return folder_ / name;
}

std::optional<std::uint64_t> RasterCache::makerKey() {
  if (!makerKey_ && maker_) makerKey_ = maker_();
  return makerKey_;
}

std::optional<RasterCache::Reading> RasterCache::find(std::string_view what, int size) {
  if (folder_.empty()) return std::nullopt;
  Reading found;
  found.file_ = entryFile(what, size);
  found.in_.reset(::open(found.file_.c_str(), O_RDONLY | O_CLOEXEC));
  if (!found.in_) return std::nullopt;
  struct stat status {};
  EntryHeader header{};
  if (::fstat(found.in_.get(), &status) != 0 || !readAll(found.in_.get(), &header, sizeof header)) return std::nullopt;
  const std::optional<std::uint64_t> maker = makerKey();
  const bool current = std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.format == kFormatVersion &&
                       maker && header.maker == *maker && header.whatHash == contentHash(what) &&
                       header.whatSize == what.size() && header.size == size;
  if (!current || header.width < 1 || header.height < 1 || header.width > kMaxSide || header.height > kMaxSide ||
      header.originBytes > kMaxOriginBytes || header.opaque > 1)
    return std::nullopt;
  // Exactly the header, the origin and the pixels: an entry cut short or grown is no entry.
  const std::uintmax_t bytes = sizeof header + header.originBytes + rowBytes(header.width) * static_cast<std::size_t>(header.height);
  if (static_cast<std::uintmax_t>(status.st_size) != bytes) return std::nullopt;
  if (header.originBytes > 0) {
    std::string origin(header.originBytes, '\0');
    if (!readAll(found.in_.get(), origin.data(), origin.size()) || identityHash(origin) != header.originIdentity)
      return std::nullopt;
  }
  found.width_ = header.width;
  found.height_ = header.height;
  found.opaque_ = header.opaque == 1;
  found.pixelHash_ = header.pixelHash;
  found.lastUsed_ = status.st_mtim.tv_sec;
  return found;
}

bool RasterCache::Reading::pixelsInto(void* pixels, int pitch) {
  if (!in_ || pitch < static_cast<int>(rowBytes(width_))) return false;
  // Rows without padding are read in one go, straight from the file into the pixels.
  const bool packed = static_cast<std::size_t>(pitch) == rowBytes(width_);
  bool whole = true;
  for (int row = 0; whole && row < height_; row += packed ? height_ : 1) {
    const std::size_t bytes = rowBytes(width_) * static_cast<std::size_t>(packed ? height_ : 1);
    whole = readAll(in_.get(), static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch, bytes);
  }
  in_.reset();
  // They must be the ones written.
  if (!whole || pixelHash(pixels, pitch, width_, height_, opaque_) != pixelHash_) return false;
  // Read entries count as new, so that trimming removes the ones no longer used first; to the
  // hour, which spares most reads a write.
  const std::time_t now = std::time(nullptr);
  if (now - lastUsed_ > kUseResolutionSeconds) {
    std::error_code ignored;
    std::filesystem::last_write_time(file_, std::filesystem::file_time_type::clock::now(), ignored);
  }
  return true;
}

RasterCache::Reading::Descriptor& RasterCache::Reading::Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) reset(std::exchange(other.descriptor_, -1));
  return *this;
}

void RasterCache::Reading::Descriptor::reset(int descriptor) {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = descriptor;
}

SurfacePtr RasterCache::load(std::string_view what, int size) {
  std::optional<Reading> found = find(what, size);
  if (!found) return nullptr;
  SurfacePtr raster(SDL_CreateRGBSurfaceWithFormat(0, found->width(), found->height(), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!raster || !found->pixelsInto(raster->pixels, raster->pitch)) return nullptr;
  return raster;
}

bool RasterCache::prepareFolder() {
  if (folderReady_) return true;
  std::error_code failure;
  std::filesystem::create_directories(folder_, failure);
  if (failure) {
    Log::debug(contents_ + " are not kept on disk: " + quoted(folder_) + " cannot be made (" + failure.message() + ")");
    writable_ = false;
    return false;
  }
  folderReady_ = true;
  return true;
}

void RasterCache::store(std::string_view what, int size, const SDL_Surface& raster, const std::filesystem::path& origin) {
  if (folder_.empty() || !writable_ || origin.native().size() > kMaxOriginBytes) return;
  const std::optional<std::uint64_t> maker = makerKey();
  if (!maker || !prepareFolder()) return;
  if (!trimmed_) trim();
  const std::filesystem::path file = entryFile(what, size);
  // Named by the process, so two copies of the program never write into the same file.
  const std::filesystem::path temporary = file.string() + "." + std::to_string(getpid()) + ".tmp";
  EntryHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kFormatVersion;
  header.maker = *maker;
  header.originBytes = static_cast<std::uint32_t>(origin.native().size());
  header.whatHash = contentHash(what);
  header.whatSize = what.size();
  header.size = size;
  header.width = raster.w;
  header.height = raster.h;
  header.originIdentity = origin.empty() ? 0 : identityHash(origin);
  header.opaque = everyPixelOpaque(raster) ? 1 : 0;
  header.pixelHash = pixelHash(raster.pixels, raster.pitch, raster.w, raster.h, header.opaque == 1);
  bool written = false;
  if (std::unique_ptr<std::FILE, FileCloser> out{std::fopen(temporary.c_str(), "wb")}) {
    written = std::fwrite(&header, sizeof header, 1, out.get()) == 1 &&
              std::fwrite(origin.c_str(), 1, header.originBytes, out.get()) == header.originBytes;
    for (int row = 0; written && row < raster.h; ++row) {
      const Uint8* pixels = static_cast<const Uint8*>(raster.pixels) + static_cast<std::ptrdiff_t>(row) * raster.pitch;
      written = std::fwrite(pixels, 1, rowBytes(raster.w), out.get()) == rowBytes(raster.w);
    }
    written = std::fclose(out.release()) == 0 && written;
  }
  std::error_code failure;
  if (written) std::filesystem::rename(temporary, file, failure);
  if (written && !failure) return;
  std::filesystem::remove(temporary, failure);
  writable_ = false;
  Log::debug(contents_ + " are not kept on disk: " + quoted(folder_) + " cannot be written");
}

void RasterCache::trim() {
  trimmed_ = true;
  struct Entry {
    std::filesystem::path file;
    std::filesystem::file_time_type written;
    std::uintmax_t bytes;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code failure;
  for (std::filesystem::directory_iterator at(folder_, failure), end; !failure && at != end; at.increment(failure)) {
    std::error_code unreadable;
    // The makers' stamps (see MakerStamp.h) stay.
    if (!at->is_regular_file(unreadable) || at->path().extension() == ".stamp") continue;
    Entry entry{at->path(), at->last_write_time(unreadable), at->file_size(unreadable)};
    if (unreadable) continue;
    total += entry.bytes;
    entries.push_back(std::move(entry));
  }
  if (total <= maxBytes_) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.written < b.written; });
  // Down to three quarters, so that the next runs do not trim again at once.
  for (const Entry& entry : entries) {
    if (total <= maxBytes_ / 4 * 3) break;
    if (std::filesystem::remove(entry.file, failure)) total -= entry.bytes;
  }
}

}  // namespace engine
