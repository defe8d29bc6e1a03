// Where the window's own pixels can be drawn into, turned and scaled images and texts go through
// the game's blitter instead of SDL's triangles. They must look as SDL drew them: the same scene
// is drawn into a plain surface (SDL's triangles) and into an offscreen window (the blitter).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "SoftwareCanvas.h"
#include "engine/app/Window.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WindowPixels.h"
#include "engine/ui/Layout.h"
#include "support/ShippedAssets.h"

using engine::Colour;
using engine::GameObject;
using engine::Scene;
namespace ui = engine::ui;

namespace {

constexpr int kWidth = 640, kHeight = 960;
constexpr engine::CanvasViewport kViewport{50, 0, 0.5f};  // bars left and right

class OffscreenWindow {
 public:
  OffscreenWindow() {
    std::string error;
    window_ = engine::Window::open(kWidth, kHeight, engine::WindowKind::Offscreen, engine::DrawingPath::Software, {},
                                   {}, error);
    if (!window_) ADD_FAILURE() << "no offscreen window: " << error;
  }
  SDL_Renderer* renderer() const { return window_ ? window_->renderer() : nullptr; }
  void draw(Scene& scene) {
    const SDL_Color back = SoftwareCanvas::kBackground;
    SDL_SetRenderDrawColor(renderer(), back.r, back.g, back.b, back.a);
    SDL_RenderClear(renderer());
    ui::drawCanvas(renderer(), kViewport, scene);
    SDL_RenderFlush(renderer());
  }
  SDL_Color at(int x, int y) const {
    const SDL_Surface* pixels = engine::argbWindowPixels(renderer());
    const Uint32 argb = static_cast<const Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x];
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb), 255};
  }

 private:
  std::unique_ptr<engine::Window> window_;
};

// Turned, scaled and faded sprites, texts and rounded rects over an unturned panel.
void buildScene(GameObject& canvas) {
  GameObject& panel = ui::create(canvas, "Panel");
  ui::stretch(panel, {0, 200, 0, 200});
  ui::addImage(panel, Colour::rgb(0x2b, 0x30, 0x48));
  GameObject& logo = ui::create(canvas, "Logo");
  ui::place(logo, ui::kCentre, {500, 500}, {-200, -500});
  logo.transform.localEulerAngles.z = 23;
  ui::addSprite(logo, "Target_1");
  GameObject& play = ui::create(canvas, "Play");
  ui::place(play, ui::kCentre, {300, 300}, {250, 0});
  play.transform.localScale = {1.17f, 1.17f, 1};
  ui::addSprite(play, "Icon_Play", Colour{1, 0.8f, 0.3f, 0.7f});
  GameObject& title = ui::create(canvas, "Title");
  ui::place(title, ui::kCentre, {900, 160}, {0, 400});
  title.transform.localEulerAngles.z = -12;
  title.transform.localScale = {1.1f, 1.1f, 1};
  ui::addText(title, "Récompense ゲスト", 80, Colour::rgb(0xff, 0xd2, 0x3f));
  GameObject& button = ui::create(canvas, "Button");
  ui::place(button, ui::kCentre, {600, 180}, {0, 650});
  button.transform.localScale = {1.08f, 1.08f, 1};
  ui::addImage(button, Colour::rgb(0x2e, 0xc4, 0x6b, 0xe0), 60);
  GameObject& tilted = ui::create(canvas, "Tilted");
  ui::place(tilted, ui::kCentre, {300, 120}, {-250, 200});
  tilted.transform.localEulerAngles.z = 8;
  ui::addImage(tilted, Colour::rgb(0xf0, 0x40, 0x40), 30);
}

}  // namespace

TEST(BlittedDrawing, TurnedAndScaledImagesTextsAndRoundedRectsLookAsSdlDrewThem) {
  SoftwareCanvas triangles(kWidth, kHeight);
  OffscreenWindow blitted;
  ASSERT_TRUE(blitted.renderer());
  ASSERT_TRUE(engine::argbWindowPixels(blitted.renderer())) << "the window's pixels cannot be drawn into";
  Scene scene;
  buildScene(ui::createCanvas(scene));
  {
    engine::SpriteLibrary sprites(triangles.renderer(), testing_support::shippedAssets() / "sprites");
    triangles.draw(scene, kViewport);
  }
  {
    engine::SpriteLibrary sprites(blitted.renderer(), testing_support::shippedAssets() / "sprites");
    blitted.draw(scene);
  }

  // Both take each pixel's nearest texel, but round differently where a pixel falls near the
  // border of two texels: on the rings of a turned sprite and at soft edges a pixel may show its
  // neighbour's texel. SDL's geometry drops the fraction of each vertex, so the soft edge of a
  // turned rounded rect may sit a pixel off. So a few pixels differ in place, nearly none once a
  // pixel may match one within a pixel of it, and on the whole neither picture is brighter or more
  // tinted.
  auto differs = [](SDL_Color a, SDL_Color b, int tolerance) { return !near(a, b, tolerance); };
  auto unmatchedNearby = [&](int x, int y, auto picture, SDL_Color colour, int tolerance) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight && !differs(picture(nx, ny), colour, tolerance))
          return false;
      }
    return true;
  };
  auto fromTriangles = [&](int x, int y) { return triangles.at(x, y); };
  auto fromBlitter = [&](int x, int y) { return blitted.at(x, y); };
  int drawn = 0, differing = 0, unmatched = 0;
  long long shift[3] = {0, 0, 0};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const SDL_Color sdl = triangles.at(x, y), ours = blitted.at(x, y);
      drawn += differs(sdl, SoftwareCanvas::kBackground, 2) ? 1 : 0;
      differing += differs(sdl, ours, 8) ? 1 : 0;
      if (unmatchedNearby(x, y, fromBlitter, sdl, 24) || unmatchedNearby(x, y, fromTriangles, ours, 24)) ++unmatched;
      shift[0] += ours.r - sdl.r;
      shift[1] += ours.g - sdl.g;
      shift[2] += ours.b - sdl.b;
    }
  const int all = kWidth * kHeight;
  EXPECT_GT(drawn, all / 3) << "the scene drew too little to compare";
  EXPECT_LT(differing, all / 50) << "more than the pixels near texel borders differ";
  EXPECT_LT(unmatched, all / 1000) << "pixels that no neighbour matches: something is drawn elsewhere";
  for (long long channel : shift) EXPECT_LT(std::llabs(channel), all / 4) << "one picture is brighter or tinted";
}
