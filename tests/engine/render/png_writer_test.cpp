#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Screenshot.h"
#include "support/TempFolder.h"

using testing_support::TempFolder;

namespace {

// Every pixel different from its neighbours in each channel, so that a row out of place, a
// channel swapped or a band lost at a join shows.
engine::SurfacePtr pattern(int width, int height) {
  engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) {
      const Uint32 red = (x * 7 + y) & 0xFF, green = (y * 13 + x * 3) & 0xFF, blue = (x ^ y) & 0xFF;
      // The fourth byte is not part of the picture: whatever it holds is left out.
      row[x] = (Uint32{0x5A} << 24) | (red << 16) | (green << 8) | blue;
    }
  }
  return surface;
}

}  // namespace

TEST(PngWriter, WritesEveryPixelBackInPlaceWhateverTheSizeAndNumberOfBands) {
  TempFolder folder;
  // One pixel; fewer rows than a band takes; rows that do not split evenly into bands; a
  // screenshot's size.
  for (auto [width, height] : {std::pair{1, 1}, {37, 63}, {129, 258}, {3, 1001}, {540, 960}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::SurfacePtr written = pattern(width, height);
    const std::string file = folder.file("out.png");
    std::string error;
    ASSERT_TRUE(engine::writePng(*written, file, error)) << error;
    engine::SurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    engine::SurfacePtr read(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(read->w, width);
    ASSERT_EQ(read->h, height);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      const auto* want = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(written->pixels) + y * written->pitch);
      const auto* got = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(read->pixels) + y * read->pitch);
      for (int x = 0; x < width; ++x) wrong += (want[x] & 0xFFFFFF) != (got[x] & 0xFFFFFF) || (got[x] >> 24) != 0xFF;
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Read while the bands deflate, a few rows at a time, the pixels are those read before: rows
// that do not split evenly into those steps or into bands, and a screenshot's size.
TEST(PngWriter, APictureThatStaysIsReadWhileItDeflatesToTheSamePixels) {
  TempFolder folder;
  for (auto [width, height] : {std::pair{1, 1}, {37, 63}, {3, 1001}, {540, 960}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::SurfacePtr picture = pattern(width, height);
    const std::string before = folder.file("before.png"), during = folder.file("during.png");
    std::string error;
    ASSERT_TRUE(engine::writePng(*picture, before, error)) << error;
    engine::PngWriting writing(*picture, during, engine::PngWriting::Reading::WhileDeflating);
    ASSERT_TRUE(writing.finish(error)) << error;
    engine::SurfacePtr readBefore(IMG_Load(before.c_str())), readDuring(IMG_Load(during.c_str()));
    ASSERT_TRUE(readBefore && readDuring) << IMG_GetError();
    ASSERT_EQ(readDuring->w, width);
    ASSERT_EQ(readDuring->h, height);
    ASSERT_EQ(readDuring->format->format, readBefore->format->format);
    int rowsWrong = 0;
    for (int y = 0; y < height; ++y)
      rowsWrong += std::memcmp(static_cast<Uint8*>(readBefore->pixels) + y * readBefore->pitch,
                               static_cast<Uint8*>(readDuring->pixels) + y * readDuring->pitch,
                               static_cast<size_t>(width) * readDuring->format->BytesPerPixel) != 0;
    EXPECT_EQ(rowsWrong, 0);
  }
}

TEST(PngWriter, ThePictureMayGoOnceTheWritingHasStarted) {
  TempFolder folder;
  const std::string file = folder.file("out.png");
  engine::SurfacePtr picture = pattern(540, 960);
  const Uint32 corner = static_cast<const Uint32*>(picture->pixels)[0];
  engine::PngWriting writing(*picture, file);
  picture.reset();
  std::string error;
  ASSERT_TRUE(writing.finish(error)) << error;
  engine::SurfacePtr loaded(IMG_Load(file.c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  engine::SurfacePtr read(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(static_cast<const Uint32*>(read->pixels)[0] & 0xFFFFFF, corner & 0xFFFFFF);
}

TEST(PngWriter, AFileThatCannotBeMadeIsAnErrorAndLeavesNothing) {
  TempFolder folder;
  engine::SurfacePtr picture = pattern(8, 8);
  const std::string file = folder.file("missing/out.png");
  std::string error;
  EXPECT_FALSE(engine::writePng(*picture, file, error));
  EXPECT_NE(error.find("missing/out.png"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PngWriter, AFileWrittenOverALongerOneEndsWhereThePictureEnds) {
  TempFolder folder;
  const std::string file = folder.file("out.png");
  std::ofstream(file, std::ios::binary) << std::string(1 << 20, 'x');
  engine::SurfacePtr picture = pattern(8, 8);
  std::string error;
  ASSERT_TRUE(engine::writePng(*picture, file, error)) << error;
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The last chunk, IEND with its check, is the file's last 12 bytes: nothing of the old file follows.
  const std::vector<unsigned char> end = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  ASSERT_GT(bytes.size(), end.size());
  EXPECT_TRUE(std::equal(end.begin(), end.end(), bytes.end() - static_cast<std::ptrdiff_t>(end.size())));
  EXPECT_LT(bytes.size(), 4096u);
}
