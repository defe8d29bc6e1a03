// Captions kept on disk come back as SDL_ttf draws them, one entry for each look; a damaged entry
// is drawn again and rewritten, never shown.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/ui/CaptionCache.h"
#include "engine/ui/TextRaster.h"
#include "support/TempFolder.h"

using engine::ui::CaptionCache;
using engine::ui::SurfacePtr;
using engine::ui::TextAlign;
using engine::ui::TextLook;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// what labels the caption in failure messages; look and maxWidth together are what gets drawn and
// what the cache is asked for.
struct Caption {
  const char* what;
  TextLook look;
  // The shrunk entry alone sets this, to 500. Its look equals that of "one line", so nothing but
  // the width tells the two apart, and the width has to be part of an entry's key.
  int maxWidth = 0;
};

// Looks that differ from the first in one thing each, every one of which changes the pixels: a
// key that left one out would give one of them another's raster.
const std::vector<Caption> kCaptions = {
    {"wrapped", {"Obtenez le coeur pour continuer la partie", 40, 300, false, TextAlign::Centre}},
    {"another text", {"Obtenez le coeur pour continuer le jeu", 40, 300, false, TextAlign::Centre}},
    {"another size", {"Obtenez le coeur pour continuer la partie", 41, 300, false, TextAlign::Centre}},
    {"another wrap width", {"Obtenez le coeur pour continuer la partie", 40, 400, false, TextAlign::Centre}},
    {"bold", {"Obtenez le coeur pour continuer la partie", 40, 300, true, TextAlign::Centre}},
    {"lines to the left", {"Obtenez le coeur pour continuer la partie", 40, 300, false, TextAlign::Left}},
    {"one line", {"Obtenez le coeur pour continuer la partie", 40, 0, false, TextAlign::Centre}},
    {"one line shrunk to fit", {"Obtenez le coeur pour continuer la partie", 40, 0, false, TextAlign::Centre}, 500},
    {"Japanese", {"動画広告を見て現金をゲット", 40, 0, false, TextAlign::Centre}},
};

// Compares w * 4 bytes of each row, not the pitch, since the pitches may differ and the bytes past
// the last pixel are padding. The formats must be equal and four bytes a pixel for the count to
// hold.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                    static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

// Counts the .raster files alone, so text.stamp in the same folder adds nothing.
int entriesIn(const fs::path& folder) {
  int entries = 0;
  for (const auto& file : fs::directory_iterator(folder)) entries += file.path().extension() == ".raster";
  return entries;
}

}  // namespace

TEST(CaptionCache, GivesBackEachLookAsSdlTtfDrawsIt) {
  // Drawn before this test makes a cache, so these are the rasters to compare with.
  std::vector<SurfacePtr> drawn;
  for (const Caption& caption : kCaptions) {
    drawn.push_back(engine::ui::rasteriseWithin(caption.look, caption.maxWidth));
    ASSERT_NE(drawn.back(), nullptr) << caption.what;
  }
  TempFolder folder;
  {
    // rasteriseWithin is handed no cache, yet has to fill the living one. The inner block ends
    // that cache, so the one made below can find the captions nowhere but in the folder.
    CaptionCache cache(folder.path());
    for (const Caption& caption : kCaptions) engine::ui::rasteriseWithin(caption.look, caption.maxWidth);
  }
  // Nine captions must leave nine files; two sharing a key would leave eight.
  EXPECT_EQ(entriesIn(folder.path()), static_cast<int>(kCaptions.size())) << "one entry a look";
  EXPECT_TRUE(fs::is_regular_file(fs::path(folder.path()) / "text.stamp"));

  CaptionCache cache(folder.path());
  for (size_t i = 0; i < kCaptions.size(); ++i) {
    SCOPED_TRACE(kCaptions[i].what);
    // load asks the cache alone, where null means no usable entry; rasteriseWithin below takes the
    // usual way and must give the same pixels.
    SurfacePtr kept = cache.load(kCaptions[i].look, kCaptions[i].maxWidth);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(samePixels(*kept, *drawn[i]));
    SurfacePtr through = engine::ui::rasteriseWithin(kCaptions[i].look, kCaptions[i].maxWidth);
    ASSERT_NE(through, nullptr);
    EXPECT_TRUE(samePixels(*through, *drawn[i]));
  }
}

TEST(CaptionCache, ADamagedEntryIsDrawnAgainAndRewritten) {
  const Caption& caption = kCaptions.front();
  SurfacePtr drawn = engine::ui::rasteriseWithin(caption.look, caption.maxWidth);
  ASSERT_NE(drawn, nullptr);
  TempFolder folder;
  CaptionCache cache(folder.path());
  engine::ui::rasteriseWithin(caption.look, caption.maxWidth);
  fs::path entry;
  for (const auto& file : fs::directory_iterator(folder.path()))
    if (file.path().extension() == ".raster") entry = file.path();
  ASSERT_FALSE(entry.empty());
  const std::uintmax_t whole = fs::file_size(entry);
  // An empty file, one cut to 30 bytes and one a single byte short. Each pass needs the entry
  // whole again, which the redraw at the end of the pass before sees to.
  for (std::uintmax_t kept : {std::uintmax_t{0}, std::uintmax_t{30}, whole - 1}) {
    SCOPED_TRACE(kept);
    fs::resize_file(entry, kept);
    // Must come before rasteriseWithin, which replaces the damaged entry and would leave nothing
    // to refuse.
    EXPECT_EQ(cache.load(caption.look, caption.maxWidth), nullptr);
    SurfacePtr again = engine::ui::rasteriseWithin(caption.look, caption.maxWidth);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(samePixels(*again, *drawn));
    EXPECT_EQ(fs::file_size(entry), whole) << "rewritten whole";
  }
}
