/*
 * Checks that rasters kept on disk come back only when they still fit, and that anything else
 * reads as a miss. A RasterCache files an entry under its document and size and ties it to the key
 * its maker gives and, if one is named, to a source file; store writes it and load returns null
 * when it cannot be used. The tests damage, age or block those files between the two calls. The
 * last two go through SpriteLibrary, which rasterises on a miss and stores the result, and which
 * keeps a raster as pixels, as a texture or as both.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestSprites.h"
#include "engine/core/Log.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "support/OffscreenRenderer.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

using engine::RasterCache;
using engine::SurfacePtr;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kRasteriser = 0x020603;

// A maker that always gives this key.
RasterCache::Maker madeBy(std::uint64_t key) {
  return [key] { return key; };
}
constexpr const char* kDocument = R"(<svg width="3" height="2"/>)";

// A raster of distinct pixels, so that any byte read wrong shows.
SurfacePtr pattern(int width, int height, Uint32 seed = 1) {
  // The row and column give each pixel its own value in the sizes used here, and the seed only
  // flips the same bits in all of them. The unsigned arithmetic may wrap without harm.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = (seed * 2654435761u) ^ (y * 977u + x * 31u);
  return surface;
}

// Compares row by row and only the four bytes of each pixel, because the pitch may add padding at
// the end of a row whose contents mean nothing.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                    static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next load reads it.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts folders as well as files, does not look inside them, and throws if the folder does not
// exist.
int filesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

}  // namespace

TEST(RasterCache, GivesBackARasterOnlyForTheSameDocumentSizeAndRasteriser) {
  TempFolder folder;
  RasterCache cache(fs::path(folder.path()) / "sprites", madeBy(kRasteriser));
  SurfacePtr raster = pattern(3, 2);
  EXPECT_EQ(cache.load(kDocument, 8), nullptr);
  cache.store(kDocument, 8, *raster);

  SurfacePtr loaded = cache.load(kDocument, 8);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(samePixels(*loaded, *raster));
  EXPECT_EQ(filesIn(fs::path(folder.path()) / "sprites"), 1) << "no temporary file is left behind";

  EXPECT_EQ(cache.load(kDocument, 16), nullptr) << "another size";
  EXPECT_EQ(cache.load(R"(<svg width="3" height="2" />)", 8), nullptr) << "another document";
  EXPECT_EQ(RasterCache(fs::path(folder.path()) / "sprites", madeBy(kRasteriser + 1)).load(kDocument, 8), nullptr)
      << "another rasteriser's entry is stale";
  // A cache made without a folder takes the same calls but keeps nothing.
  RasterCache nowhere;
  nowhere.store(kDocument, 8, *raster);
  EXPECT_EQ(nowhere.load(kDocument, 8), nullptr);
}

TEST(RasterCache, AnEntryMadeFromAFileIsStaleOnceThatFileChanges) {
  TempFolder folder;
  const fs::path font = folder.file("font.ttf");
  std::ofstream(font) << "glyphs";
  RasterCache cache(fs::path(folder.path()) / "captions", madeBy(kRasteriser), "captions");
  SurfacePtr raster = pattern(5, 4);
  // Only store is told of the font; load gets just the text and size, so the entry itself has to
  // record the file it depends on.
  cache.store("caption", 12, *raster, font);
  SurfacePtr loaded = cache.load("caption", 12);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(samePixels(*loaded, *raster));

  // Appending changes the file's length too, so the change shows even if both writes fall within
  // one tick of the file clock.
  std::ofstream(font, std::ios::app) << " and more glyphs";
  EXPECT_EQ(cache.load("caption", 12), nullptr) << "the font was written again";
  cache.store("caption", 12, *raster, font);
  ASSERT_NE(cache.load("caption", 12), nullptr);
  fs::remove(font);
  EXPECT_EQ(cache.load("caption", 12), nullptr) << "the font is gone";
}

TEST(RasterCache, AMakerThatCannotBeHadLeavesEveryEntryUnreadAndWritesNone) {
  TempFolder folder;
  // A valid entry is put in place first, so the miss below comes from the maker having no key and
  // not from an empty folder.
  RasterCache(folder.path(), madeBy(kRasteriser)).store(kDocument, 8, *pattern(3, 2));
  RasterCache withoutMaker(folder.path(), [] { return std::optional<std::uint64_t>(); });
  EXPECT_EQ(withoutMaker.load(kDocument, 8), nullptr);
  withoutMaker.store(kDocument, 16, *pattern(3, 2));
  EXPECT_FALSE(fs::exists(withoutMaker.entryFile(kDocument, 16)));
}

TEST(RasterCache, ADamagedEntryReadsAsAbsentAndIsRewrittenWhole) {
  TempFolder folder;
  RasterCache cache(folder.path(), madeBy(kRasteriser));
  SurfacePtr raster = pattern(40, 30);
  cache.store(kDocument, 40, *raster);
  const fs::path file = cache.entryFile(kDocument, 40);
  // Each round damages a fresh copy of these bytes, so no damage carries over into the next.
  const std::string whole = readBytes(file);
  // Kept bytes (all when negative), then one byte changed (counted from the end when negative).
  struct Damage {
    const char* what;
    long keep;
    long changed;
    // The bits to flip in the byte at `changed`; 0 leaves all bytes as they are, and `changed` is
    // then ignored.
    char mask;
    bool oneMore;
  };
  const Damage damages[] = {
      {"empty", 0, 0, 0, false},
      {"cut inside the header", 20, 0, 0, false},
      {"cut inside the pixels", static_cast<long>(whole.size() / 2), 0, 0, false},
      {"one byte too many", -1, 0, 0, true},
      {"a pixel changed", -1, -7, 0x10, false},
      {"another format", -1, 8, 0x7f, false},
      {"a huge height", -1, 51, 0x7f, false},
      {"the opaque flag changed", -1, 52, 0x01, false},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    std::string bytes = damage.keep < 0 ? whole : whole.substr(0, static_cast<size_t>(damage.keep));
    if (damage.mask != 0) {
      // Counted from the end, -7 in a file of 5000 bytes is index 4993. Flipping bits with a mask
      // other than 0 changes the byte whatever it held, so the damage is real for any content.
      const long at = damage.changed < 0 ? static_cast<long>(bytes.size()) + damage.changed : damage.changed;
      ASSERT_LT(at, static_cast<long>(bytes.size()));
      bytes.at(static_cast<size_t>(at)) = static_cast<char>(bytes.at(static_cast<size_t>(at)) ^ damage.mask);
    }
    if (damage.oneMore) bytes += 'x';
    writeBytes(file, bytes);
    EXPECT_EQ(cache.load(kDocument, 40), nullptr);
    // What the sprite library does on a miss: rasterise again and store.
    cache.store(kDocument, 40, *raster);
    // The store above has to replace the damaged file, not skip it because one of that name
    // exists.
    SurfacePtr loaded = cache.load(kDocument, 40);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(samePixels(*loaded, *raster));
  }
}

TEST(RasterCache, AFolderThatCannotBeWrittenCostsOneDebugLineAndNothingElse) {
  TempFolder folder;
  std::ofstream(folder.file("file")) << "in the way";
  engine::Log::setVerbose(true);
  engine::Log::clearLines();
  // The folder's parent is a plain file, so it cannot be made, not even by root.
  RasterCache blocked(fs::path(folder.file("file")) / "sprites", madeBy(kRasteriser));
  SurfacePtr raster = pattern(3, 2);
  // Three failed writes by one cache must add up to a single line.
  for (int size : {8, 16, 24}) blocked.store(kDocument, size, *raster);
  EXPECT_EQ(blocked.load(kDocument, 8), nullptr);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Debug, "sprite rasters are not kept on disk"), 1);
  EXPECT_EQ(engine::Log::lines().size(), 1u);

  // A folder the player may not write into, as an unprivileged user (root writes anywhere).
  const fs::path readOnly = fs::path(folder.path()) / "read-only";
  fs::create_directory(readOnly);
  // Stored while the folder can still be written, so the child has an entry to read. The folder
  // above is opened to others as well, or the child could not reach this one.
  RasterCache(readOnly, madeBy(kRasteriser)).store(kDocument, 8, *raster);
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(readOnly, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  // Privileges are dropped in a child process, so the test itself keeps its own and can remove the
  // folder afterwards.
  pid_t child = fork();
  if (child == 0) {
    // The exit code names the step that failed: 10 dropping privileges, 11 reading the kept entry,
    // 12 finding an entry that should not have been written, 13 the number of log lines. _exit
    // skips destructors and exit handlers, so the child neither removes the folder it shares with
    // the parent nor runs the rest of the test program.
    if (!testing_support::dropPrivileges().empty()) _exit(10);
    // The child starts with a copy of the parent's log, which would otherwise blur its own count.
    engine::Log::clearLines();
    RasterCache cache(readOnly, madeBy(kRasteriser));
    if (!cache.load(kDocument, 8)) _exit(11);  // what is there is read
    for (int size : {16, 24}) cache.store(kDocument, size, *raster);
    if (cache.load(kDocument, 16)) _exit(12);
    _exit(engine::Log::count(engine::Log::Level::Debug, "cannot be written") == 1 ? 0 : 13);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Put back before the assertion, which leaves the test at once when it fails.
  engine::Log::setVerbose(false);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(filesIn(readOnly), 1) << "the unprivileged run left nothing behind";
}

TEST(RasterCache, TrimsTheLeastRecentlyUsedEntriesOnceTheFolderGrowsPastItsLimit) {
  TempFolder folder;
  SurfacePtr raster = pattern(64, 64);  // 16 KiB and a header per entry
  const auto now = fs::file_time_type::clock::now();
  {
    RasterCache cache(folder.path(), madeBy(kRasteriser));
    // The times are set by hand because entries written in quick succession could get the same
    // one. Entry 1 is dated nine hours back, entry 8 two hours.
    for (int size = 1; size <= 8; ++size) {
      cache.store(kDocument, size, *raster);
      // Entry 1 is the oldest, entry 8 the newest.
      fs::last_write_time(cache.entryFile(kDocument, size), now - std::chrono::hours(10 - size));
    }
    // Reading entry 1 makes it the most recently used.
    ASSERT_NE(cache.load(kDocument, 1), nullptr);
  }
  // Six entries of 16 KiB would fill the limit exactly, but each has a header too, so only five
  // fit. Of the nine, 2 to 5 are the least recently used and go. This cache is a new object, so it
  // can know of the earlier read of entry 1 only from the folder.
  RasterCache limited(folder.path(), madeBy(kRasteriser), "sprite rasters", 6 * 16 * 1024);
  limited.store(kDocument, 9, *raster);  // the first write of a run trims
  for (int size : {2, 3, 4, 5}) EXPECT_EQ(limited.load(kDocument, size), nullptr) << size;
  for (int size : {1, 6, 7, 8, 9}) EXPECT_NE(limited.load(kDocument, size), nullptr) << size;
}

TEST(SpriteLibrary, ReadsRastersKeptOnDiskAndRastersAgainOverADamagedEntry) {
  render_test::TestSprites sprites;
  testing_support::Harness harness{engine::Game{}};
  harness.scene().create("Square").addComponent<engine::SpriteRenderer>("Square");
  harness.frames(1);
  // Each drawing path reads an entry its own way: the world's pixels through a surface, a
  // texture of the software renderer straight into its own pixels.
  for (engine::RasterForm form : {engine::RasterForm::Pixels, engine::RasterForm::Texture}) {
    SCOPED_TRACE(form == engine::RasterForm::Pixels ? "pixels" : "texture");
    TempFolder cacheFolder;
    // Each call makes a new renderer with a new sprite library, so nothing but the folder links
    // one drawing to the next.
    auto drawnWithCache = [&] {
      testing_support::OffscreenRenderer offscreen(540, 960, sprites.path());
      offscreen.sprites().keepOnDisk(cacheFolder.path());
      if (form == engine::RasterForm::Pixels) return offscreen.draw(harness.scene()).atWorld({0, 0});
      SDL_Renderer* renderer = offscreen.window().renderer();
      // Without a source or target rectangle the texture fills the whole window, and (270, 480) is
      // the middle of 540 x 960.
      SDL_RenderCopy(renderer, offscreen.sprites().texture("Square", 64, 64), nullptr, nullptr);
      std::string error;
      return testing_support::Picture(engine::capture(renderer, error), {}).at(270, 480);
    };
    EXPECT_EQ(drawnWithCache(), (testing_support::Pixel{255, 255, 255}));
    ASSERT_EQ(filesIn(cacheFolder.path()), 2) << "the raster and the rasteriser's stamp";
    ASSERT_TRUE(fs::is_regular_file(cacheFolder.file("rasteriser.stamp")));
    fs::path entry;
    for (const auto& file : fs::directory_iterator(cacheFolder.path()))
      if (file.path().extension() == ".raster") entry = file.path();

    // An entry of the same key with other pixels shows that the next library reads it.
    const std::string document = readBytes(fs::path(sprites.path()) / "Square.svg");
    // The entry's name ends in a dash and the raster's longer side: a stem such as "ab-64" gives
    // 64. The replacement has to have the same size to be filed under the same name.
    const int longSide = std::stoi(entry.stem().string().substr(entry.stem().string().find('-') + 1));
    // Uses the key the library works out for this folder, so that entries stored here count as the
    // library's own.
    RasterCache cache(cacheFolder.path(), [key = engine::SpriteLibrary::rasteriserKey(cacheFolder.path())]() mutable {
      return key.get();
    });
    // The sprite itself is drawn white, so green on the screen can only have come from the disk.
    SurfacePtr green(SDL_CreateRGBSurfaceWithFormat(0, longSide, longSide, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(green.get(), nullptr, 0xff00ff00u);
    cache.store(document, longSide, *green);
    EXPECT_EQ(drawnWithCache(), (testing_support::Pixel{0, 255, 0}));

    // Cut inside the pixels: the texture read so far is thrown away, never drawn.
    writeBytes(entry, readBytes(entry).substr(0, 200));
    // White means the sprite was rasterised again: a cut entry that was still used would leave
    // some of the green.
    EXPECT_EQ(drawnWithCache(), (testing_support::Pixel{255, 255, 255}));
    SurfacePtr rewritten = cache.load(document, longSide);
    ASSERT_NE(rewritten, nullptr);
    // The miss also stored the new raster, so the entry is whole again and its first pixel is
    // opaque white.
    EXPECT_EQ(static_cast<Uint32*>(rewritten->pixels)[0], 0xffffffffu);
  }
}

TEST(SpriteLibrary, KeepsEachRasterInTheFormsItIsDrawnFrom) {
  render_test::TestSprites sprites;
  testing_support::OffscreenRenderer offscreen(540, 960, sprites.path());
  engine::SpriteLibrary& library = offscreen.sprites();
  // The checks on pixels below only hold for a library that keeps them, so the test stops here
  // otherwise.
  ASSERT_TRUE(library.keepsPixels());
  engine::SpriteRaster pixels = library.raster("Square", 64, 64, engine::RasterForm::Pixels);
  ASSERT_NE(pixels.pixels, nullptr);
  EXPECT_EQ(pixels.texture, nullptr) << "drawn straight into the window: no texture besides";
  EXPECT_TRUE(pixels.opaque);
  engine::SpriteRaster texture = library.raster("Tall", 32, 64, engine::RasterForm::Texture);
  ASSERT_NE(texture.texture, nullptr);
  EXPECT_EQ(texture.pixels, nullptr) << "drawn through SDL: no pixels besides";
  // Asked for in both forms, the raster has both, made from the same pixels.
  engine::SpriteRaster both = library.raster("Square", 64, 64, engine::RasterForm::Texture);
  // The same pointer, so asking for the texture added to the raster already held and did not make
  // its pixels anew.
  EXPECT_EQ(both.pixels, pixels.pixels);
  EXPECT_NE(both.texture, nullptr);
  // One for Tall and one for Square; asking for Square as pixels alone made none.
  EXPECT_EQ(library.textureCount(), 2u);
}
