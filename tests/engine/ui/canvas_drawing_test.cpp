/*
 * Draws small UI scenes into a software surface and reads single pixels or counts of matching
 * pixels back. Each test sets up a window, a scene and a canvas, draws a frame and samples canvas
 * points that the fixed viewport turns into window pixels. Several tests change the scene and draw
 * again, to show that the next frame follows the change. The window is declared first, so that it
 * is destroyed last, after whatever holds textures of its renderer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "SoftwareCanvas.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"
#include "support/ShippedAssets.h"

using engine::Colour;
using engine::GameObject;
using engine::Scene;
namespace ui = engine::ui;

namespace {

// This is the colour nearest the background, yet 0x2b - 0x14 = 23 apart in red, well beyond the
// default tolerance of 6 in near.
constexpr Colour kPanel = Colour::rgb(0x2b, 0x30, 0x48);
constexpr Colour kRed = Colour::rgb(0xf0, 0x40, 0x40);
constexpr Colour kGreen = Colour::rgb(0x2e, 0xc4, 0x6b);
constexpr Colour kYellow = Colour::rgb(0xff, 0xd2, 0x3f);

// A 640 x 960 window: the canvas at half size, with 50-pixel bars left and right.
constexpr int kWindowWidth = 640, kWindowHeight = 960;
constexpr engine::CanvasViewport kViewport{50, 0, 0.5f};

// Window pixel of a canvas point.
SDL_Point pixelOf(engine::Vec2 canvasPoint) {
  // Canvas (540, 960) becomes 50 + 270 = 320 and 480. The casts drop fractions, so canvas y = 101
  // reads row 50.
  engine::Vec2 window = kViewport.canvasToWindow(canvasPoint);
  return {static_cast<int>(window.x), static_cast<int>(window.y)};
}

SDL_Color pixelAt(const SoftwareCanvas& canvas, engine::Vec2 canvasPoint) {
  SDL_Point pixel = pixelOf(canvasPoint);
  return canvas.at(pixel.x, pixel.y);
}

}  // namespace

TEST(CanvasDrawing, ElementsDrawInHierarchyOrderAndOnlyOnTheCanvas) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  GameObject& panel = ui::create(canvas, "Panel");
  ui::stretch(panel, {-200, 100, 100, 100});  // reaches out past the canvas's left edge
  ui::addImage(panel, kPanel, 60);
  GameObject& square = ui::create(panel, "Square");
  ui::place(square, ui::kCentre, {200, 200});
  ui::addImage(square, kRed);
  GameObject& hidden = ui::create(canvas, "Hidden");
  ui::place(hidden, ui::kCentre, {400, 400});
  ui::addImage(hidden, kGreen);
  hidden.setActive(false);
  GameObject& switchedOff = ui::create(canvas, "SwitchedOff");
  ui::place(switchedOff, ui::kTopLeft, {100, 100}, {300, 300});
  ui::addImage(switchedOff, kGreen).setEnabled(false);
  window.draw(scene, kViewport);

  // The panel runs from x = -200 to 980, so its centred child sits around 390, not around the
  // canvas's middle at 540.
  EXPECT_TRUE(near(pixelAt(window, {390, 960}), kRed)) << "the child draws over its parent";
  // x = 600 is inside the hidden element, which would span 340 to 740, but right of the red
  // square, which ends at 490.
  EXPECT_TRUE(near(pixelAt(window, {600, 960}), kPanel)) << "a hidden element draws nothing";
  EXPECT_TRUE(near(pixelAt(window, {350, 350}), kPanel)) << "a disabled image draws nothing";
  EXPECT_TRUE(near(pixelAt(window, {10, 960}), kPanel));
  // This pixel is canvas x = -50, within the panel's own rect, so it stays empty only if drawing
  // is clipped to the canvas.
  EXPECT_TRUE(near(window.at(25, 480), SoftwareCanvas::kBackground)) << "nothing in the letterbox";
  // Rounded corners: the panel's top-right corner pixel is empty, a little inside it is not.
  EXPECT_TRUE(near(pixelAt(window, {978, 101}), SoftwareCanvas::kBackground));
  // The corner's circle has radius 60 around (920, 160). This point is about 28 from that centre,
  // while (978, 101) is about 83 away and so outside the curve.
  EXPECT_TRUE(near(pixelAt(window, {940, 140}), kPanel));
  EXPECT_TRUE(near(pixelAt(window, {940, 96}), SoftwareCanvas::kBackground)) << "the panel starts at its rect";
}

TEST(CanvasDrawing, TurnedAndShrunkElementsDrawWherePressesFindThem) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  GameObject& bar = ui::create(canvas, "Bar");
  ui::place(bar, ui::kCentre, {400, 100});
  bar.transform.localEulerAngles.z = 90;
  ui::addImage(bar, kRed);
  GameObject& popping = ui::create(canvas, "Popping");
  ui::place(popping, ui::kTopLeft, {400, 400}, {100, 100});
  popping.transform.localScale = {0.5f, 0.5f, 1};
  ui::addImage(popping, kGreen);
  window.draw(scene, kViewport);

  // After the quarter turn the bar spans 490 to 590 across and 760 to 1160 down. Unturned it would
  // reach only from 910 to 1010 down, so both points tell the two apart.
  for (engine::Vec2 inside : {engine::Vec2{540, 800}, engine::Vec2{540, 1120}}) {
    // The frame and the drawn pixels must agree, or an element would show in one place and be
    // found in another.
    EXPECT_TRUE(ui::frameOf(bar).contains(inside));
    EXPECT_TRUE(near(pixelAt(window, inside), kRed));
  }
  engine::Vec2 outside{700, 960};  // inside the bar before its quarter turn
  EXPECT_FALSE(ui::frameOf(bar).contains(outside));
  EXPECT_TRUE(near(pixelAt(window, outside), SoftwareCanvas::kBackground));
  // At half size around its top-left corner the square covers 100 to 300. Shrunk around its middle
  // it would cover 200 to 400, and the next sample would be green.
  EXPECT_TRUE(near(pixelAt(window, {290, 290}), kGreen));
  EXPECT_TRUE(near(pixelAt(window, {310, 310}), SoftwareCanvas::kBackground)) << "shrunk towards its top-left pivot";
}

TEST(CanvasDrawing, AButtonThatCannotBePressedLooksDimmed) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  ui::Button& live = ui::addButton(ui::create(canvas, "Live"), "Play", kGreen);
  ui::place(live.gameObject(), ui::kTopLeft, {400, 150}, {100, 100});
  ui::Button& dead = ui::addButton(ui::create(canvas, "Dead"), "Play", kGreen);
  ui::place(dead.gameObject(), ui::kTopLeft, {400, 150}, {100, 400});
  dead.interactable = false;
  window.draw(scene, kViewport);

  // Both samples lie 20 units inside the button's left edge, clear of the caption, so they read
  // the plain face.
  SDL_Color normal = pixelAt(window, {120, 175}), dimmed = pixelAt(window, {120, 475});
  EXPECT_TRUE(near(normal, kGreen));
  // Green is 0xc4 = 196 on the live button, so the dimmed one must be below about 156 and still
  // above the background's 23.
  EXPECT_LT(dimmed.g + 40, normal.g);
  EXPECT_GT(dimmed.g, SoftwareCanvas::kBackground.g) << "dimmed, still visible";
}

TEST(CanvasDrawing, TextDrawsInItsColourWhereItsAlignmentPutsIt) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  struct Line {
    const char* name;
    ui::TextAlign align;
    float top;
  };
  const Line lines[] = {{"Left", ui::TextAlign::Left, 100}, {"Right", ui::TextAlign::Right, 300},
                        {"Japanese", ui::TextAlign::Centre, 500}};
  for (const Line& line : lines) {
    GameObject& element = ui::create(canvas, line.name);
    ui::place(element, ui::kTopLeft, {1000, 160}, {40, line.top});
    // The name is compared as a std::string, because comparing two char pointers would compare
    // addresses instead of letters.
    ui::addText(element, line.name == std::string("Japanese") ? "ゲストとして遊ぶ" : "Récompense", 60, kYellow, line.align);
  }
  window.draw(scene, kViewport);

  // The wide tolerance also counts glyph edge pixels that are slightly blended with the
  // background.
  auto yellow = [](SDL_Color pixel) { return near(pixel, kYellow, 40); };
  // Window pixels of the text rects: x from 70 to 570, each 80 pixels high.
  auto inRow = [&](float top, int x0, int x1) {
    // Halving is enough to get the window row, because the viewport has no bar at the top. The
    // text rects split at x = 320, the middle of 70 to 570.
    int y = static_cast<int>(top / 2);
    return window.count(x0, y, x1, y + 80, yellow);
  };
  EXPECT_GT(inRow(100, 70, 320), 200);
  EXPECT_EQ(inRow(100, 320, 570), 0) << "left-aligned text stays left";
  EXPECT_EQ(inRow(300, 70, 320), 0);
  EXPECT_GT(inRow(300, 320, 570), 200) << "right-aligned text sits right";
  EXPECT_GT(inRow(500, 70, 320), 100);
  EXPECT_GT(inRow(500, 320, 570), 100) << "centred text spans the middle";
}

TEST(CanvasDrawing, ATextDrawsAgainAsItsStringSizeColourOrWidthChanges) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  GameObject& element = ui::create(canvas, "Score");
  ui::place(element, ui::kTopLeft, {1000, 800}, {40, 100});
  // Top alignment keeps the first line in place, so wrapping can only push the lowest row of text
  // downwards.
  ui::Text& score = ui::addText(element, "Obtenez le coeur", 50, kYellow, ui::TextAlign::TopLeft);
  // The frame is drawn before counting, so each call sees the latest changes to the text.
  auto pixels = [&](Colour colour) {
    window.draw(scene, kViewport);
    return window.count(0, 0, kWindowWidth, kWindowHeight, [&](SDL_Color pixel) { return near(pixel, colour, 40); });
  };
  // The lowest window row with text on it.
  auto bottom = [&] {
    // Scanning upwards from the last row makes the first hit the lowest row with ink. An empty
    // window gives -1.
    window.draw(scene, kViewport);
    for (int y = kWindowHeight - 1; y >= 0; --y)
      if (window.count(0, y, kWindowWidth, y + 1, [](SDL_Color pixel) { return !near(pixel, SoftwareCanvas::kBackground, 30); }))
        return y;
    return -1;
  };

  int small = pixels(kYellow);
  EXPECT_GT(small, 200);
  int oneLine = bottom();
  score.fontSize = 100;
  EXPECT_GT(pixels(kYellow), small * 3) << "twice the size, about four times the ink";
  score.setColour(kGreen);
  // No yellow may remain, which would happen if an image of the text made in the old colour were
  // used again.
  EXPECT_EQ(pixels(kYellow), 0);
  EXPECT_GT(pixels(kGreen), small * 3);
  // The size goes back to 50 first, so that the comparison with oneLine measures the wrapping and
  // not the larger letters. A second line adds about 25 window pixels, more than the 20 asked for.
  score.fontSize = 50;
  element.getComponent<ui::RectTransform>()->sizeDelta = {300, 800};
  EXPECT_GT(bottom(), oneLine + 20) << "a narrower rect wraps the words onto a second line";
  score.text = "";
  EXPECT_EQ(pixels(kGreen), 0);
}

TEST(CanvasDrawing, AnOpenDropdownListDrawsOverEverything) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  ui::Dropdown& language = ui::addDropdown(ui::create(canvas, "Language"), {"English", "Русский", "日本語"}, kPanel);
  ui::place(language.gameObject(), ui::kTop, {600, 120}, {0, 200});
  // The cover comes later in the hierarchy, so in plain order it would paint over the list. The
  // open list has to break that order.
  GameObject& cover = ui::create(canvas, "Cover");
  ui::stretch(cover, {0, 300, 0, 0});
  ui::addImage(cover, kRed);
  language.open();
  window.draw(scene, kViewport);

  for (size_t row = 0; row < 3; ++row) {
    ui::Rect rect = language.listRows()[row];
    engine::Vec2 edge{rect.x + 30, rect.centre().y};  // inside the row, left of its caption
    // Nothing has been picked, so row 0 counts as the chosen one and has its own colour.
    Colour expected = row == 0 ? language.chosenRowColour : language.listColour;
    EXPECT_TRUE(near(pixelAt(window, edge), expected)) << "row " << row;
  }
  language.close();
  window.draw(scene, kViewport);
  // The rows can still be asked for after closing, which gives a place where the list was and the
  // cover must now show.
  EXPECT_TRUE(near(pixelAt(window, {300, language.listRows()[1].centre().y}), kRed));
}

TEST(CanvasDrawing, SpritesComeFromTheLibraryAndHeadlessRunsDrawNone) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  GameObject& icon = ui::create(canvas, "Icon");
  ui::place(icon, ui::kCentre, {600, 300});
  ui::addSprite(icon, "Target_1");
  auto drawn = [](SDL_Color pixel) { return !near(pixel, SoftwareCanvas::kBackground, 2); };

  window.draw(scene, kViewport);
  EXPECT_EQ(window.count(0, 0, kWindowWidth, kWindowHeight, drawn), 0) << "no sprite library: nothing";
  {
    // The library is not handed to draw: that it exists is enough for sprites to appear. The inner
    // scope ends it before the window and its renderer go.
    engine::SpriteLibrary sprites(window.renderer(), testing_support::shippedAssets() / "sprites");
    window.draw(scene, kViewport);
    // A square sprite in a 600 x 300 rect keeps its proportions: 300 x 300 in the middle.
    EXPECT_GT(window.count(245, 410, 395, 550, drawn), 150 * 140 / 2);
    // The rect starts at window x = 170, so a sprite stretched to fill it would leave pixels from
    // 170 to 199. Kept square, it starts at 245.
    EXPECT_EQ(window.count(50, 0, 200, kWindowHeight, drawn), 0);
  }
}

TEST(CanvasDrawing, AbsurdSizesDrawNothingRatherThanFail) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ui::place(ui::create(canvas, "Huge"), ui::kCentre, {1e30f, 1e30f});
  ui::addImage(*canvas.find("Huge"), kRed, 1e30f);
  ui::addText(*canvas.find("Huge"), "Sí", 1e30f);
  ui::place(ui::create(canvas, "Nan"), ui::kCentre, {nan, 100});
  ui::addImage(*canvas.find("Nan"), kRed, nan);
  ui::addText(*canvas.find("Nan"), "Sí", nan);
  GameObject& icon = ui::create(canvas, "Icon");
  ui::place(icon, ui::kTopLeft, {100, 100});
  ui::addSprite(icon, "Target_1");
  icon.transform.localScale = {nan, 1, 1};
  // Without a library the icon would be skipped, as in a run without sprites, and its NaN scale
  // would never be tried.
  engine::SpriteLibrary sprites(window.renderer(), testing_support::shippedAssets() / "sprites");
  // Clearing just before the draw keeps earlier lines out of the count below.
  engine::Log::clearLines();
  window.draw(scene, kViewport);
  // The huge rect covers this bar too, so the clip must hold even at such sizes. Getting this far
  // without a crash is part of the check.
  EXPECT_TRUE(near(window.at(25, 480), SoftwareCanvas::kBackground)) << "nothing in the letterbox";
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "cannot be drawn 1000000 pixels high"), 1)
      << "the oversized text says why";
}

TEST(CanvasDrawing, AFaultyTextSaysSoOnceHoweverOftenItIsDrawn) {
  SoftwareCanvas window(kWindowWidth, kWindowHeight);
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  // A lone byte 0xE9 opens a three-byte UTF-8 sequence, and the string ends there, so the text is
  // malformed.
  ui::addText(ui::create(canvas, "Broken"), "Niveau \xE9", 60);
  engine::Log::clearLines();
  // Three frames draw the same faulty text, so a complaint made on each draw would be counted
  // three times.
  for (int frame = 0; frame < 3; ++frame) window.draw(scene, kViewport);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "not valid UTF-8"), 1);
}
