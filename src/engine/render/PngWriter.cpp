#include "engine/render/PngWriter.h"

#include <sys/mman.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <latch>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Bands deflate on a few threads, each taking the next band that is left: the rows of a picture
// differ in how long they take (art deflates slower than a plain sky), so bands smaller than a
// thread's share keep every thread busy to the end. Past a few threads, starting them costs
// more than they save.
constexpr int kMaxThreads = 8;
constexpr int kBandsPerThread = 2;
// Below this many rows a band is not worth its own deflate stream.
constexpr int kMinBandRows = 32;

struct Band {
  int firstRow = 0, rows = 0;
  bool last = false;
  unsigned char* raw = nullptr;  // the band's PNG rows
  uLong rawBytes = 0;
  std::unique_ptr<unsigned char[]> deflated;
  std::size_t deflatedBytes = 0;
  uLong adler = 1;
  bool ok = false;
};

// Memory for a picture's PNG rows, faulted in by one call rather than a page at a time.
class RowMemory {
 public:
  explicit RowMemory(std::size_t bytes)
      : bytes_(bytes),
        data_(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0)) {}
  ~RowMemory() {
    if (data_ != MAP_FAILED) munmap(data_, bytes_);
  }
  RowMemory(const RowMemory&) = delete;
  RowMemory& operator=(const RowMemory&) = delete;

  unsigned char* data() const { return data_ == MAP_FAILED ? nullptr : static_cast<unsigned char*>(data_); }

 private:
  std::size_t bytes_;
  void* data_;
};

// The band's PNG rows: a filter byte (none) and red, green, blue for each pixel.
void readRows(const SDL_Surface& pixels, const Band& band) {
  unsigned char* out = band.raw;
  for (int row = band.firstRow; row < band.firstRow + band.rows; ++row) {
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) +
                                                     static_cast<std::ptrdiff_t>(row) * pixels.pitch);
    *out++ = 0;
    for (int x = 0; x < pixels.w; ++x) {
      const Uint32 pixel = in[x];
      *out++ = static_cast<unsigned char>(pixel >> 16);
      *out++ = static_cast<unsigned char>(pixel >> 8);
      *out++ = static_cast<unsigned char>(pixel);
    }
  }
}

// A raw deflate stream of the band's rows at zlib's quickest level. Every band but the last ends
// on a byte boundary without closing the stream, so that the bands joined make one stream.
void deflateBand(Band& band) {
  band.adler = adler32(1, band.raw, static_cast<uInt>(band.rawBytes));
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  const std::size_t room = deflateBound(&stream, band.rawBytes) + 16;
  band.deflated = std::make_unique_for_overwrite<unsigned char[]>(room);
  stream.next_in = band.raw;
  stream.avail_in = static_cast<uInt>(band.rawBytes);
  stream.next_out = band.deflated.get();
  stream.avail_out = static_cast<uInt>(room);
  const int result = deflate(&stream, band.last ? Z_FINISH : Z_SYNC_FLUSH);
  band.ok = (band.last ? result == Z_STREAM_END : result == Z_OK) && stream.avail_in == 0;
  band.deflatedBytes = room - stream.avail_out;
  deflateEnd(&stream);
}

void putBigEndian(unsigned char* at, uLong value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// A chunk's length, type, data and check, the data given in pieces.
bool writeChunk(std::FILE* out, const char* type, const std::vector<std::pair<const unsigned char*, std::size_t>>& data) {
  std::size_t length = 0;
  for (const auto& [bytes, size] : data) length += size;
  std::array<unsigned char, 8> head{};
  putBigEndian(head.data(), static_cast<uLong>(length));
  std::memcpy(head.data() + 4, type, 4);
  uLong check = crc32(0, head.data() + 4, 4);
  bool written = std::fwrite(head.data(), 1, head.size(), out) == head.size();
  for (const auto& [bytes, size] : data) {
    check = crc32(check, bytes, static_cast<uInt>(size));
    written = written && std::fwrite(bytes, 1, size, out) == size;
  }
  std::array<unsigned char, 4> tail{};
  putBigEndian(tail.data(), check);
  return written && std::fwrite(tail.data(), 1, tail.size(), out) == tail.size();
}

// The file of deflated bands: signature, header, the bands joined as one zlib stream, end.
bool writeFile(const std::string& file, int width, int height, const std::vector<Band>& bands, std::string& error) {
  uLong adler = 1;
  for (const Band& band : bands) {
    if (!band.ok) {
      error = "cannot write the screenshot \"" + file + "\" (its pixels did not compress)";
      return false;
    }
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawBytes));
  }

  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "cannot write the screenshot \"" + file + "\" (" + std::strerror(errno) + ")";
    return false;
  }
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Width, height, 8 bits a channel, RGB, deflate, adaptive filters, not interlaced.
  std::array<unsigned char, 13> header{};
  putBigEndian(header.data(), static_cast<uLong>(width));
  putBigEndian(header.data() + 4, static_cast<uLong>(height));
  header[8] = 8;
  header[9] = 2;
  // The zlib stream's head (32 KiB window, quickest level) and, after the bands, its check.
  static constexpr unsigned char kZlibHead[2] = {0x78, 0x01};
  std::array<unsigned char, 4> zlibCheck{};
  putBigEndian(zlibCheck.data(), adler);
  std::vector<std::pair<const unsigned char*, std::size_t>> image{{kZlibHead, sizeof kZlibHead}};
  for (const Band& band : bands) image.emplace_back(band.deflated.get(), band.deflatedBytes);
  image.emplace_back(zlibCheck.data(), zlibCheck.size());

  bool written = std::fwrite(kSignature, 1, sizeof kSignature, out) == sizeof kSignature &&
                 writeChunk(out, "IHDR", {{header.data(), header.size()}}) && writeChunk(out, "IDAT", image) &&
                 writeChunk(out, "IEND", {});
  written = std::fclose(out) == 0 && written;
  if (written) return true;
  error = "cannot write the screenshot \"" + file + "\" (the disk refused it)";
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return false;
}

}  // namespace

struct PngWriting::Work {
  std::string file;
  int width = 0, height = 0;
  std::unique_ptr<RowMemory> rows;
  std::vector<Band> bands;
  std::atomic<int> nextToRead{0}, nextToDeflate{0}, deflatedCount{0};
  std::optional<std::latch> read;  // counts the bands whose rows are still to be read
  bool written = false;
  std::string error;

  void readLeft(const SDL_Surface& pixels) {
    const int count = static_cast<int>(bands.size());
    for (int band = nextToRead++; band < count; band = nextToRead++) {
      readRows(pixels, bands[static_cast<std::size_t>(band)]);
      read->count_down();
    }
  }
  // Whichever thread deflates the last band writes the file.
  void deflateLeft() {
    const int count = static_cast<int>(bands.size());
    for (int band = nextToDeflate++; band < count; band = nextToDeflate++) {
      deflateBand(bands[static_cast<std::size_t>(band)]);
      if (++deflatedCount == count) written = writeFile(file, width, height, bands, error);
    }
  }
};

PngWriting::PngWriting(const SDL_Surface& pixels, std::string file) : work_(std::make_unique<Work>()) {
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
  const int bandCount = std::clamp(pixels.h / kMinBandRows, 1, threads * kBandsPerThread);
  Work& work = *work_;
  work.file = std::move(file);
  work.width = pixels.w;
  work.height = pixels.h;
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(pixels.w) * 3;
  work.rows = std::make_unique<RowMemory>(rowBytes * static_cast<std::size_t>(pixels.h));
  if (!work.rows->data()) {
    work.error = "cannot write the screenshot \"" + work.file + "\" (no memory for its rows)";
    return;
  }
  work.bands.resize(static_cast<std::size_t>(bandCount));
  for (int i = 0; i < bandCount; ++i) {
    Band& band = work.bands[static_cast<std::size_t>(i)];
    const int firstRow = pixels.h * i / bandCount, endRow = pixels.h * (i + 1) / bandCount;
    band.firstRow = firstRow;
    band.rows = endRow - firstRow;
    band.last = i == bandCount - 1;
    band.raw = work.rows->data() + rowBytes * static_cast<std::size_t>(firstRow);
    band.rawBytes = static_cast<uLong>(rowBytes * static_cast<std::size_t>(endRow - firstRow));
  }
  // The helpers read rows beside this thread, which returns once all are read: then the
  // picture may go.
  work.read.emplace(bandCount);
  for (int i = 0; i < std::min(threads, bandCount); ++i)
    helpers_.emplace_back([&work, &pixels] {
      work.readLeft(pixels);
      work.read->wait();
      work.deflateLeft();
    });
  work.readLeft(pixels);
  work.read->wait();
}

PngWriting::~PngWriting() = default;

bool PngWriting::finish(std::string& error) {
  helpers_.clear();
  if (work_->written) return true;
  error = work_->error;
  return false;
}

bool writePng(const SDL_Surface& pixels, const std::string& file, std::string& error) {
  return PngWriting(pixels, file).finish(error);
}

}  // namespace engine
