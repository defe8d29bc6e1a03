/*
 * Draws small scenes offscreen and reads single pixels back to check where sprites land, how big
 * they are, what colour they get and what covers what. The SpriteDrawing fixture holds the sprite
 * files, the renderer and the scene: a test places sprites, changes their fields and calls draw(),
 * which renders the scene as it stands at that moment. At 540 x 960 a world unit is 96 pixels, and
 * probes sit just inside or just outside an expected edge, so that blended edge pixels do not
 * matter.
 */
#include <gtest/gtest.h>

#include "TestSprites.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "support/OffscreenRenderer.h"

using engine::Colour;
using engine::GameObject;
using engine::Renderer;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
using testing_support::Harness;
using testing_support::OffscreenRenderer;
using testing_support::Picture;
using testing_support::Pixel;
using namespace render_test;

namespace {

const Pixel kCanvas = Pixel::of(Renderer::kCanvasColour);
const Pixel kBar = Pixel::of(Renderer::kBarColour);

// Every drawing test runs both ways sprites reach the window: straight into the software
// renderer's pixels, and through SDL_RenderGeometry as on a graphics card.
class SpriteDrawing : public ::testing::TestWithParam<engine::WorldDrawing> {
 protected:
  // Creates an object named after its sprite and returns the renderer, so a test can go on
  // changing it between draws. The position is relative to the parent when one is given.
  SpriteRenderer& place(const std::string& sprite, Vec3 position, GameObject* parent = nullptr) {
    GameObject& object = harness.scene().create(sprite, parent);
    object.transform.localPosition = position;
    return object.addComponent<SpriteRenderer>(sprite);
  }
  Picture draw() { return offscreen.draw(harness.scene()); }

  // Members are built in the order declared: the renderer takes its path from the sprite folder,
  // so the folder has to come first, and it is destroyed after the renderer.
  TestSprites sprites;
  OffscreenRenderer offscreen{540, 960, sprites.path(), GetParam()};
  Harness harness{engine::Game{}};
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothWays, SpriteDrawing,
                         ::testing::Values(engine::WorldDrawing::Fastest, engine::WorldDrawing::GeometryOnly),
                         [](const ::testing::TestParamInfo<engine::WorldDrawing>& drawing) {
                           // gtest appends this to the test's name, so it must be unique for each
                           // value and free of spaces.
                           return drawing.param == engine::WorldDrawing::Fastest ? "Direct" : "Geometry";
                         });

TEST_P(SpriteDrawing, ASpriteAtTheWorldOriginDrawsAtTheCanvasCentreOneUnitHigh) {
  SpriteRenderer& square = place("Square", {0, 0, 0});
  square.setColour(kYellow);
  Picture picture = draw();
  // 540 x 960 shows the canvas at half size: one world unit is 96 pixels.
  EXPECT_EQ(picture.at(270, 480), Pixel::of(kYellow));
  // The square reaches 0.5 units, or 48 pixels, from its centre. Probes at 0.45 and 0.55 lie about
  // 5 pixels to either side of the edge.
  for (Vec2 inside : {Vec2{-0.45f, -0.45f}, Vec2{0.45f, 0.45f}, Vec2{-0.45f, 0.45f}})
    EXPECT_EQ(picture.atWorld(inside), Pixel::of(kYellow));
  for (Vec2 outside : {Vec2{-0.55f, 0}, Vec2{0.55f, 0}, Vec2{0, 0.55f}, Vec2{0, -0.55f}})
    EXPECT_EQ(picture.atWorld(outside), kCanvas);

  square.gameObject().transform.localPosition = {1, 2, 0};
  picture = draw();
  EXPECT_EQ(picture.at(270 + 96, 480 - 192), Pixel::of(kYellow)) << "world y points up";
  EXPECT_EQ(picture.at(270, 480), kCanvas);
}

TEST(SpriteSize, AZeroSideFollowsTheSpritesProportions) {
  struct Case {
    Vec2 requested, natural, expected;
  };
  // A missing side is the given one times the natural ratio: height 1 for 512 x 128 gives width 1
  // * 512 / 128 = 4.
  const Case cases[] = {
      {{0, 1}, {32, 64}, {0.5f, 1}},      // the default: one unit high
      {{0, 1}, {512, 128}, {4, 1}},
      {{2, 0}, {32, 64}, {2, 4}},         // width given
      {{0.5f, 3}, {32, 64}, {0.5f, 3}},   // both given: exactly that, stretched
      {{0, 0}, {32, 64}, {0, 0}},         // nothing to draw
  };
  for (const Case& c : cases) EXPECT_EQ(SpriteRenderer::resolvedSize(c.requested, c.natural), c.expected);
}

TEST_P(SpriteDrawing, TheDrawnSizeFollowsTheSizeRule) {
  SpriteRenderer& tall = place("Tall", {0, 0, 0});
  Picture picture = draw();
  EXPECT_EQ(picture.atWorld({0.2f, 0.45f}), Pixel::of(Colour{})) << "half a unit wide, one high";
  EXPECT_EQ(picture.atWorld({0.3f, 0}), kCanvas);

  // The zero height is worked out anew at the next draw: 2 * 64 / 32 = 4, so the sprite reaches 1
  // unit sideways and 2 up.
  tall.size = {2, 0};
  picture = draw();
  EXPECT_EQ(picture.atWorld({0.9f, 1.9f}), Pixel::of(Colour{})) << "two units wide, four high";
  EXPECT_EQ(picture.atWorld({0, 2.1f}), kCanvas);

  tall.size = {3, 0.5f};
  picture = draw();
  EXPECT_EQ(picture.atWorld({1.4f, 0.2f}), Pixel::of(Colour{}));
  EXPECT_EQ(picture.atWorld({0, 0.3f}), kCanvas);
}

TEST_P(SpriteDrawing, TurnsFlipsAndParentsMoveTheSpritesPixels) {
  // Colours seen at the four quarters around the sprite's centre, in the order top left, top
  // right, bottom left, bottom right of the screen.
  struct Case {
    const char* what;
    Vec3 parentPosition;
    float parentDegrees, parentScale;
    Vec3 localPosition;
    float degrees;
    bool flipX, flipY;
    Vec2 worldCentre;
    Colour seen[4];
  };
  // A quarter turn counter-clockwise brings the top right colour to the top left, so blue comes
  // first. A parent at {1, -1} turned half round takes the child's offset of 0.5 to -0.5, which
  // puts the centre at {0.5, -1}. Under the doubled parent at {-1, 1} the offset becomes 1 and the
  // centre {0, 1}.
  const Case cases[] = {
      {"upright", {}, 0, 1, {}, 0, false, false, {0, 0}, {kRed, kBlue, kGreen, kYellow}},
      {"flipped in x", {}, 0, 1, {}, 0, true, false, {0, 0}, {kBlue, kRed, kYellow, kGreen}},
      {"flipped in y", {}, 0, 1, {}, 0, false, true, {0, 0}, {kGreen, kYellow, kRed, kBlue}},
      {"turned 90 degrees counter-clockwise", {}, 0, 1, {}, 90, false, false, {0, 0}, {kBlue, kYellow, kRed, kGreen}},
      {"under a parent turned half round", {1, -1, 0}, 180, 1, {0.5f, 0, 0}, 0, false, false, {0.5f, -1},
       {kYellow, kGreen, kBlue, kRed}},
      {"under a parent scaled twice", {-1, 1, 0}, 0, 2, {0.5f, 0, 0}, 0, false, false, {0, 1},
       {kRed, kBlue, kGreen, kYellow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& parent = harness.scene().create("parent");
    parent.transform.localPosition = c.parentPosition;
    parent.transform.localEulerAngles.z = c.parentDegrees;
    parent.transform.localScale = {c.parentScale, c.parentScale, 1};
    SpriteRenderer& quarters = place("Quarters", c.localPosition, &parent);
    quarters.gameObject().transform.localEulerAngles.z = c.degrees;
    quarters.flipX = c.flipX;
    quarters.flipY = c.flipY;

    Picture picture = draw();
    // The middle of each coloured quarter, 0.25 units from the centre on both axes, or 0.5 under
    // the doubled parent. The probes follow the order of seen.
    float quarter = 0.25f * c.parentScale;
    const Vec2 probes[4] = {{-quarter, quarter}, {quarter, quarter}, {-quarter, -quarter}, {quarter, -quarter}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(picture.atWorld(c.worldCentre + probes[i]), Pixel::of(c.seen[i])) << i;
    EXPECT_EQ(picture.atWorld(c.worldCentre + Vec2{0.55f * c.parentScale, 0}), kCanvas) << "the sprite's edge";
    // The scene is shared by all cases, so this one's sprite is hidden along with its parent
    // before the next is drawn.
    parent.setActive(false);
  }
}

TEST_P(SpriteDrawing, HigherSortingOrdersDrawOnTopAndEqualOrdersKeepHierarchyOrder) {
  // Three squares on one spot: a red root, its green child, then a blue root.
  SpriteRenderer& red = place("Square", {});
  SpriteRenderer& green = place("Square", {}, &red.gameObject());
  SpriteRenderer& blue = place("Square", {});
  red.setColour(kRed);
  green.setColour(kGreen);
  blue.setColour(kBlue);
  struct Case {
    int red, green, blue;
    Colour top;
  };
  // With equal orders the drawing order is red, green, blue, and the last one shows. An order of
  // its own beats the hierarchy: red at 2 covers even its child, and blue at -1 goes beneath both.
  const Case cases[] = {
      {0, 0, 0, kBlue},     // hierarchy order: the later root is drawn last
      {0, 0, -1, kGreen},   // a child draws after its parent
      {2, 0, 0, kRed},
      {0, 1, 0, kGreen},
      {1, 1, 0, kGreen},
      {-5, -5, -6, kGreen},
  };
  for (const Case& c : cases) {
    red.sortingOrder = c.red;
    green.sortingOrder = c.green;
    blue.sortingOrder = c.blue;
    EXPECT_EQ(draw().atWorld({0, 0}), Pixel::of(c.top)) << c.red << " " << c.green << " " << c.blue;
  }
}

TEST_P(SpriteDrawing, HiddenObjectsDisabledRenderersAndEmptyNamesDrawNothing) {
  SpriteRenderer& hidden = place("Square", {-2, 0, 0});
  hidden.gameObject().setActive(false);
  GameObject& parent = harness.scene().create("hidden parent");
  place("Square", {0, 2, 0}, &parent);
  // The child stays active itself; its inactive parent is enough to hide it.
  parent.setActive(false);
  place("Square", {2, 0, 0}).setEnabled(false);
  place("", {0, -2, 0});
  engine::Log::clearLines();

  Picture picture = draw();
  for (Vec2 spot : {Vec2{-2, 0}, Vec2{0, 2}, Vec2{2, 0}, Vec2{0, -2}}) EXPECT_EQ(picture.atWorld(spot), kCanvas);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "sprite"), 0);
}

TEST_P(SpriteDrawing, TheColoursAlphaBlendsTheSpriteOverWhatIsBehind) {
  SpriteRenderer& square = place("Square", {});
  square.setColour({1, 0, 0, 0.5f});
  Pixel blended = draw().atWorld({0, 0});
  // Half of pure red plus half of the canvas: red becomes (255 + canvas) / 2, while green and blue
  // are halved. near() leaves room for the two drawing ways to round differently.
  EXPECT_TRUE(blended.near({static_cast<std::uint8_t>((255 + kCanvas.r) / 2), static_cast<std::uint8_t>(kCanvas.g / 2),
                            static_cast<std::uint8_t>(kCanvas.b / 2)}))
      << int(blended.r) << "," << int(blended.g) << "," << int(blended.b);
  square.setColour({1, 1, 1, 0});
  EXPECT_EQ(draw().atWorld({0, 0}), kCanvas);
}

TEST_P(SpriteDrawing, TheWorldStaysInsideTheCanvasAndTheBarsAreDarker) {
  offscreen.resize(800, 800);
  // At 800 pixels high a unit is 80 pixels, so 30 units make 2400 and would cover the bars too if
  // the world were not clipped.
  place("Square", {}).size = {30, 30};
  Picture picture = draw();
  ASSERT_EQ(picture.width(), 800);
  // 800 x 800 shows the canvas 450 pixels wide between two bars of 175.
  EXPECT_EQ(picture.at(400, 400), Pixel::of(Colour{}));
  EXPECT_EQ(picture.at(176, 10), Pixel::of(Colour{}));
  for (int x : {0, 170, 630, 799}) EXPECT_EQ(picture.at(x, 400), kBar) << x;
  EXPECT_LT(kBar.r + kBar.g + kBar.b, kCanvas.r + kCanvas.g + kCanvas.b);
}

TEST_P(SpriteDrawing, TheOverlayDrawsOverTheWorldInsideTheCanvas) {
  place("Square", {}).setColour(kRed);
  engine::CanvasViewport seen;
  // The overlay runs inside draw() and writes to the local variable seen, so drawing has to end
  // before the test body does.
  offscreen.renderer().setOverlay([&](SDL_Renderer* renderer, const engine::CanvasViewport& viewport, engine::Scene&) {
    seen = viewport;
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    // A null rectangle asks SDL to fill all it may draw on, so only the renderer's own clipping
    // keeps green off the bars.
    SDL_RenderFillRect(renderer, nullptr);
  });
  offscreen.resize(800, 800);
  Picture picture = draw();
  EXPECT_EQ(picture.atWorld({0, 0}), Pixel::of(kGreen));
  EXPECT_EQ(picture.at(10, 400), kBar) << "the overlay is clipped to the canvas too";
  EXPECT_FLOAT_EQ(seen.left, 175);
  EXPECT_FLOAT_EQ(seen.scale, 800 / 1920.0f);
}

TEST_P(SpriteDrawing, TheCameraCentresTheViewOnItsObject) {
  place("Square", {1, 0.5f, 0}).setColour(kYellow);
  GameObject& camera = harness.scene().create("Camera");
  camera.addComponent<engine::Camera>();
  camera.transform.localPosition = {1, 0.5f, 0};
  EXPECT_EQ(draw().at(270, 480), Pixel::of(kYellow)) << "the camera's point is the canvas centre";
  camera.transform.localPosition = {0, 0, 0};
  Picture still = draw();
  // Seen from the origin the square spans 0.5 to 1.5 units to the right, so the middle of the
  // picture is bare again.
  EXPECT_EQ(still.at(270, 480), kCanvas);
  EXPECT_EQ(still.atWorld({1, 0.5f}), Pixel::of(kYellow));
}
