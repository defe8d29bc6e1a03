#include <gtest/gtest.h>

#include "TestSprites.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgSize.h"
#include "support/Harness.h"
#include "support/OffscreenRenderer.h"

using engine::SpriteLibrary;
using engine::SpriteRenderer;
using engine::Vec2;
using testing_support::Harness;
using testing_support::OffscreenRenderer;
using testing_support::Pixel;
using namespace render_test;

namespace {

// The sizes start at zero, so a failed query gives {0, 0}, which equals none of the expected
// sizes.
Vec2 textureSize(SDL_Texture* texture) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

TEST(SvgSize, ComesFromWidthAndHeightOrElseTheViewBox) {
  struct Case {
    const char* document;
    std::optional<Vec2> expected;
  };
  // The last two numbers of a viewBox are its width and height. With a box of 40 x 20 and width 80
  // the scale is 2, so the height becomes 40. Percentages do not count as a size, and the text
  // after the opening tag may be absent, but that tag has to close.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="512" viewBox="0 0 64 64">)", Vec2{128, 512}},
      {R"(<?xml version="1.0"?><svg viewBox="0 0 32 64"></svg>)", Vec2{32, 64}},
      {R"(<svg width='200px' height='100px'/>)", Vec2{200, 100}},
      {R"(<svg viewBox="10,10 40,20" width="80"></svg>)", Vec2{80, 40}},  // one side scales the box
      {R"(<svg width="100%" height="100%" viewBox="0 0 30 10">)", Vec2{30, 10}},
      {R"(<svgx width="1" height="1"><svg height="5" viewBox="0 0 2 1">)", Vec2{10, 5}},
      {R"(<svg stroke-width="3" viewBox="0 0 8 4">)", Vec2{8, 4}},  // not the width
      {R"(<svg width="0" height="10">)", std::nullopt},
      {R"(<svg>)", std::nullopt},
      {R"(<svg viewBox="0 0 abc">)", std::nullopt},
      {"not an svg at all", std::nullopt},
      {R"(<svg width="10" height="10")", std::nullopt},  // the tag never closes
  };
  for (const Case& c : cases) EXPECT_EQ(engine::svgSize(c.document), c.expected) << c.document;
}

TEST(SpriteLibrary, MissingAndBrokenSpritesDrawMagentaAndAreReportedOnceEach) {
  TestSprites sprites;
  sprites.write("Garbage", "this is not an image");
  // Well-formed, but without width, height or viewBox there is no size to take, so it is reported
  // like the garbage file.
  sprites.write("Sizeless", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)");
  OffscreenRenderer offscreen(540, 960, sprites.path());
  Harness harness{engine::Game{}};
  struct Case {
    const char* name;
    float x;
    const char* reason;
  };
  const Case cases[] = {
      {"Nowhere", -2, "has no file"}, {"Garbage", 0, "is not an SVG"}, {"Sizeless", 2, "is not an SVG"}};
  for (const Case& c : cases) {
    engine::GameObject& object = harness.scene().create(c.name);
    object.transform.localPosition = {c.x, 0, 0};
    object.addComponent<SpriteRenderer>(c.name);
  }
  engine::Log::clearLines();
  for (int frame = 0; frame < 30; ++frame) {
    harness.frames(1);
    testing_support::Picture picture = offscreen.draw(harness.scene());
    for (const Case& c : cases) ASSERT_EQ(picture.atWorld({c.x, 0}), (Pixel{255, 0, 255})) << c.name;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> reports;
    // The quotes around the name keep a line that merely contains the same letters, as in a path,
    // from being counted.
    for (const engine::Log::Line& line : engine::Log::lines())
      if (line.text.find(std::string("\"") + c.name + "\"") != std::string::npos) reports.push_back(line.text);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(c.reason), std::string::npos) << reports[0];
    EXPECT_EQ(offscreen.sprites().naturalSize(c.name), (Vec2{1, 1})) << "a sprite that cannot be read is square";
  }
  // has() tells whether a file exists, not whether it can be drawn.
  EXPECT_FALSE(offscreen.sprites().has("Nowhere"));
  EXPECT_TRUE(offscreen.sprites().has("Garbage"));
}

TEST(SpriteLibrary, AMissingSpriteFolderIsReportedWhenTheLibraryOpens) {
  // Cleared before the renderer is built, because the report is made while the library opens.
  engine::Log::clearLines();
  OffscreenRenderer offscreen(100, 100, "/nonexistent/tarvelo/sprites");
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "/nonexistent/tarvelo/sprites"), 1);
  EXPECT_NE(offscreen.sprites().texture("Square", 10, 10), nullptr);
}

TEST(SpriteLibrary, RasterSizesGrowInSmallSteps) {
  struct Case {
    int pixels, expected;
  };
  // 1000 is a multiple of 8 and still goes to 1008, so the steps widen as sizes grow. Above 4096
  // the raster stops growing and is smaller than the draw.
  const Case cases[] = {{0, 8}, {1, 8}, {8, 8}, {9, 16}, {96, 96}, {97, 104}, {255, 256}, {300, 304},
                        {1000, 1008}, {1920, 1920}, {4096, 4096}, {100000, 4096}};
  for (const Case& c : cases) EXPECT_EQ(SpriteLibrary::rasterLongSide(c.pixels), c.expected) << c.pixels;
  // The allowance is 8 pixels up to 143 and a sixteenth from 144 on: 1000 may become at most 1062.
  for (int pixels = 1; pixels <= 4096; ++pixels) {
    int raster = SpriteLibrary::rasterLongSide(pixels);
    ASSERT_GE(raster, pixels);
    ASSERT_LE(raster, pixels + std::max(8, pixels / 16)) << "never much bigger than drawn";
  }
}

TEST(SpriteLibrary, RastersKeepTheSpritesProportionsAndAreSharedWithinAStep) {
  TestSprites sprites;
  OffscreenRenderer offscreen(100, 100, sprites.path());
  SpriteLibrary& library = offscreen.sprites();
  EXPECT_EQ(library.naturalSize("Tall"), (Vec2{32, 64}));

  // The long side of 100 rounds up to 104, and the natural 32 x 64 makes the other side 52. A long
  // side of 102 ends in the same step, while 120 is a step of its own.
  SDL_Texture* first = library.texture("Tall", 50, 100);
  EXPECT_EQ(textureSize(first), (Vec2{52, 104}));
  EXPECT_EQ(library.texture("Tall", 50, 100), first);
  EXPECT_EQ(library.texture("Tall", 51, 102), first) << "the same step";
  EXPECT_EQ(library.texture("Tall", 10, 100), first) << "a squashed draw uses the proportional raster";
  EXPECT_EQ(library.textureCount(), 1u);

  SDL_Texture* bigger = library.texture("Tall", 60, 120);
  EXPECT_NE(bigger, first);
  EXPECT_EQ(textureSize(bigger), (Vec2{60, 120}));
  EXPECT_EQ(library.textureCount(), 2u);
}

TEST(SpriteLibrary, SizesThatAFrameDidNotDrawAreDroppedDownToAFew) {
  TestSprites sprites;
  OffscreenRenderer offscreen(100, 100, sprites.path());
  SpriteLibrary& library = offscreen.sprites();
  // The five sides fall into five different steps, so each makes its own texture.
  for (int side : {16, 32, 48, 64, 80}) library.texture("Square", side, side);
  library.endFrame();
  EXPECT_EQ(library.textureCount(), 5u) << "every size of the frame stays";
  library.texture("Square", 80, 80);
  library.endFrame();
  EXPECT_EQ(library.textureCount(), 3u);
  // Had the size in use been dropped, asking for it again would make a fourth texture.
  SDL_Texture* kept = library.texture("Square", 80, 80);
  EXPECT_EQ(library.textureCount(), 3u) << "the size in use was kept: " << kept;
}

TEST(SpriteLibrary, ASpriteIsRasterisedAgainWhenTheWindowGrows) {
  TestSprites sprites;
  OffscreenRenderer offscreen(540, 960, sprites.path());
  Harness harness{engine::Game{}};
  harness.scene().create("tall").addComponent<SpriteRenderer>("Tall");
  offscreen.draw(harness.scene());
  EXPECT_EQ(offscreen.sprites().textureCount(), 1u);

  offscreen.resize(1080, 1920);
  testing_support::Picture picture = offscreen.draw(harness.scene());
  ASSERT_EQ(picture.width(), 1080);
  EXPECT_EQ(offscreen.sprites().textureCount(), 2u);
  // One world unit is 192 pixels now; the raster drawn is at least that big.
  SDL_Texture* drawn = offscreen.sprites().texture("Tall", 96, 192);
  EXPECT_EQ(offscreen.sprites().textureCount(), 2u);
  EXPECT_GE(textureSize(drawn).y, 192);
}
