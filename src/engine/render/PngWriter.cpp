#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
  int firstRow = 0;
  int rows = 0;
  bool last = false;
  std::vector<unsigned char> deflated;
  uLong adler = 1;
  uLong rawBytes = 0;
  bool ok = false;
};

// PNG rows: a filter byte (none) and red, green, blue for each pixel.
std::vector<unsigned char> rgbRows(const SDL_Surface& pixels, int firstRow, int rows) {
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(pixels.w) * 3;
  std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(rows));
  unsigned char* out = raw.data();
  for (int row = firstRow; row < firstRow + rows; ++row) {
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
  return raw;
}

// A raw deflate stream of the band's rows at zlib's quickest level. Every band but the last ends
// on a byte boundary without closing the stream, so that the bands joined make one stream.
void deflateBand(const SDL_Surface& pixels, Band& band) {
  std::vector<unsigned char> raw = rgbRows(pixels, band.firstRow, band.rows);
  band.rawBytes = static_cast<uLong>(raw.size());
  band.adler = adler32(1, raw.data(), static_cast<uInt>(raw.size()));
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  band.deflated.resize(deflateBound(&stream, static_cast<uLong>(raw.size())) + 16);
  stream.next_in = raw.data();
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = band.deflated.data();
  stream.avail_out = static_cast<uInt>(band.deflated.size());
  const int result = deflate(&stream, band.last ? Z_FINISH : Z_SYNC_FLUSH);
  band.ok = (band.last ? result == Z_STREAM_END : result == Z_OK) && stream.avail_in == 0;
  band.deflated.resize(band.deflated.size() - stream.avail_out);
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

}  // namespace

bool writePng(const SDL_Surface& pixels, const std::string& file, std::string& error) {
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
  const int bandCount = std::clamp(pixels.h / kMinBandRows, 1, threads * kBandsPerThread);
  std::vector<Band> bands(static_cast<std::size_t>(bandCount));
  for (int i = 0; i < bandCount; ++i) {
    bands[i].firstRow = pixels.h * i / bandCount;
    bands[i].rows = pixels.h * (i + 1) / bandCount - bands[i].firstRow;
    bands[i].last = i == bandCount - 1;
  }
  {
    std::atomic<int> next{0};
    auto deflateLeft = [&] {
      for (int band = next++; band < bandCount; band = next++) deflateBand(pixels, bands[static_cast<std::size_t>(band)]);
    };
    std::vector<std::jthread> helpers;
    for (int i = 1; i < std::min(threads, bandCount); ++i) helpers.emplace_back(deflateLeft);
    deflateLeft();
  }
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
  putBigEndian(header.data(), static_cast<uLong>(pixels.w));
  putBigEndian(header.data() + 4, static_cast<uLong>(pixels.h));
  header[8] = 8;
  header[9] = 2;
  // The zlib stream's head (32 KiB window, quickest level) and, after the bands, its check.
  static constexpr unsigned char kZlibHead[2] = {0x78, 0x01};
  std::array<unsigned char, 4> zlibCheck{};
  putBigEndian(zlibCheck.data(), adler);
  std::vector<std::pair<const unsigned char*, std::size_t>> image{{kZlibHead, sizeof kZlibHead}};
  for (const Band& band : bands) image.emplace_back(band.deflated.data(), band.deflated.size());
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

}  // namespace engine
