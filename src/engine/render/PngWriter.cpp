#include "engine/render/PngWriter.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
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
constexpr int kBandsPerThread = 4;
// Below this many rows a band is not worth its own deflate stream.
constexpr int kMinBandRows = 32;
// Rows read from a picture that stays while it is written, at a time: a few dozen KiB.
constexpr int kRowsReadAtOnce = 8;

struct Band {
  int firstRow = 0, rows = 0;
  bool last = false;
  unsigned char* raw = nullptr;  // the band's PNG rows, when they are read before it deflates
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

// PNG rows of the picture into `out`: a filter byte (none) and red, green, blue for each pixel.
void readRows(const SDL_Surface& pixels, int firstRow, int rows, unsigned char* out) {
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
}

// A raw deflate stream of the band's rows at zlib's quickest level: its PNG rows, or (`from`
// given) rows read from the picture a few at a time into memory that stays in the cache. Every
// band but the last ends on a byte boundary without closing the stream, so that the bands joined
// make one stream.
void deflateBand(Band& band, const SDL_Surface* from) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  const std::size_t room = deflateBound(&stream, band.rawBytes) + 16;
  band.deflated = std::make_unique_for_overwrite<unsigned char[]>(room);
  stream.next_out = band.deflated.get();
  stream.avail_out = static_cast<uInt>(room);
  const std::size_t rowBytes = band.rawBytes / static_cast<uLong>(band.rows);
  const int step = from ? kRowsReadAtOnce : band.rows;
  std::vector<unsigned char> read(from ? rowBytes * static_cast<std::size_t>(step) : 0);
  bool fed = true;
  for (int row = 0; fed && row < band.rows; row += step) {
    const int rows = std::min(step, band.rows - row);
    const unsigned char* in = band.raw + rowBytes * static_cast<std::size_t>(row);
    if (from) {
      readRows(*from, band.firstRow + row, rows, read.data());
      in = read.data();
    }
    const auto bytes = static_cast<uInt>(rowBytes * static_cast<std::size_t>(rows));
    band.adler = adler32(band.adler, in, bytes);
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = bytes;
    fed = deflate(&stream, Z_NO_FLUSH) == Z_OK && stream.avail_in == 0;
  }
  const int result = fed ? deflate(&stream, band.last ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
  band.ok = band.last ? result == Z_STREAM_END : result == Z_OK;
  band.deflatedBytes = room - stream.avail_out;
  deflateEnd(&stream);
}

void putBigEndian(unsigned char* at, uLong value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// The file's bytes in pieces, handed to the system in one call.
class FilePieces {
 public:
  void add(const void* bytes, std::size_t size) {
    pieces_.push_back({const_cast<void*>(bytes), size});
    total_ += size;
  }
  // A chunk's length and type; its data follows as pieces of its own, then its check.
  void beginChunk(std::array<unsigned char, 8>& head, const char* type, std::size_t length) {
    putBigEndian(head.data(), static_cast<uLong>(length));
    std::memcpy(head.data() + 4, type, 4);
    add(head.data(), head.size());
    checkFrom_ = pieces_.size();
  }
  void endChunk(std::array<unsigned char, 4>& check) {
    uLong crc = crc32(0, static_cast<const Bytef*>(pieces_[checkFrom_ - 1].iov_base) + 4, 4);
    for (std::size_t i = checkFrom_; i < pieces_.size(); ++i)
      crc = crc32(crc, static_cast<const Bytef*>(pieces_[i].iov_base), static_cast<uInt>(pieces_[i].iov_len));
    putBigEndian(check.data(), crc);
    add(check.data(), check.size());
  }
  std::size_t total() const { return total_; }
  // Writes them all, however many calls the system takes for them.
  bool writeTo(int descriptor) {
    std::size_t next = 0;
    while (next < pieces_.size()) {
      const int count = static_cast<int>(std::min<std::size_t>(pieces_.size() - next, IOV_MAX));
      const ssize_t written = ::writev(descriptor, pieces_.data() + next, count);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      for (std::size_t left = static_cast<std::size_t>(written); left > 0;) {
        iovec& piece = pieces_[next];
        const std::size_t taken = std::min(left, piece.iov_len);
        piece.iov_base = static_cast<char*>(piece.iov_base) + taken;
        piece.iov_len -= taken;
        left -= taken;
        if (piece.iov_len == 0) ++next;
      }
      while (next < pieces_.size() && pieces_[next].iov_len == 0) ++next;
    }
    return true;
  }

 private:
  std::vector<iovec> pieces_;
  std::size_t total_ = 0;
  std::size_t checkFrom_ = 0;
};

// The file of deflated bands: signature, header, the bands joined as one zlib stream, end.
bool writeFile(const std::string& file, int width, int height, const std::vector<Band>& bands, std::string& error) {
  uLong adler = 1;
  std::size_t imageBytes = 0;
  for (const Band& band : bands) {
    if (!band.ok) {
      error = "cannot write the screenshot \"" + file + "\" (its pixels did not compress)";
      return false;
    }
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawBytes));
    imageBytes += band.deflatedBytes;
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
  std::array<unsigned char, 8> headerHead{}, imageHead{}, endHead{};
  std::array<unsigned char, 4> headerCheck{}, imageCheck{}, endCheck{};
  FilePieces pieces;
  pieces.add(kSignature, sizeof kSignature);
  pieces.beginChunk(headerHead, "IHDR", header.size());
  pieces.add(header.data(), header.size());
  pieces.endChunk(headerCheck);
  pieces.beginChunk(imageHead, "IDAT", sizeof kZlibHead + imageBytes + zlibCheck.size());
  pieces.add(kZlibHead, sizeof kZlibHead);
  for (const Band& band : bands) pieces.add(band.deflated.get(), band.deflatedBytes);
  pieces.add(zlibCheck.data(), zlibCheck.size());
  pieces.endChunk(imageCheck);
  pieces.beginChunk(endHead, "IEND", 0);
  pieces.endChunk(endCheck);

  // An existing file is written over and then cut to length: emptying it first (O_TRUNC) makes
  // the file system free its blocks at once, which took longer than writing the whole picture.
  const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (out < 0) {
    error = "cannot write the screenshot \"" + file + "\" (" + std::strerror(errno) + ")";
    return false;
  }
  struct stat status {};
  bool written = pieces.writeTo(out) && ::fstat(out, &status) == 0;
  if (written && S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > pieces.total())
    written = ::ftruncate(out, static_cast<off_t>(pieces.total())) == 0;
  written = ::close(out) == 0 && written;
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
      const Band& each = bands[static_cast<std::size_t>(band)];
      readRows(pixels, each.firstRow, each.rows, each.raw);
      read->count_down();
    }
  }
  // Whichever thread deflates the last band writes the file. `from`: the picture the rows are
  // still to be read from.
  void deflateLeft(const SDL_Surface* from) {
    const int count = static_cast<int>(bands.size());
    for (int band = nextToDeflate++; band < count; band = nextToDeflate++) {
      deflateBand(bands[static_cast<std::size_t>(band)], from);
      if (++deflatedCount == count) written = writeFile(file, width, height, bands, error);
    }
  }
};

PngWriting::PngWriting(const SDL_Surface& pixels, std::string file, Reading reading) : work_(std::make_unique<Work>()) {
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
  const int bandCount = std::clamp(pixels.h / kMinBandRows, 1, threads * kBandsPerThread);
  Work& work = *work_;
  work.file = std::move(file);
  work.width = pixels.w;
  work.height = pixels.h;
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(pixels.w) * 3;
  const bool readFirst = reading == Reading::BeforeReturning;
  if (readFirst) {
    work.rows = std::make_unique<RowMemory>(rowBytes * static_cast<std::size_t>(pixels.h));
    if (!work.rows->data()) {
      work.error = "cannot write the screenshot \"" + work.file + "\" (no memory for its rows)";
      return;
    }
  }
  work.bands.resize(static_cast<std::size_t>(bandCount));
  for (int i = 0; i < bandCount; ++i) {
    Band& band = work.bands[static_cast<std::size_t>(i)];
    const int firstRow = pixels.h * i / bandCount, endRow = pixels.h * (i + 1) / bandCount;
    band.firstRow = firstRow;
    band.rows = endRow - firstRow;
    band.last = i == bandCount - 1;
    if (readFirst) band.raw = work.rows->data() + rowBytes * static_cast<std::size_t>(firstRow);
    band.rawBytes = static_cast<uLong>(rowBytes * static_cast<std::size_t>(endRow - firstRow));
  }
  const int helpers = std::min(threads, bandCount);
  if (!readFirst) {
    // The rows are read as they deflate, on the helpers alone: this thread returns at once.
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([&work, &pixels] { work.deflateLeft(&pixels); });
    return;
  }
  // The helpers read rows beside this thread, which returns once all are read: then the
  // picture may go.
  work.read.emplace(bandCount);
  for (int i = 0; i < helpers; ++i)
    helpers_.emplace_back([&work, &pixels] {
      work.readLeft(pixels);
      work.read->wait();
      work.deflateLeft(nullptr);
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
