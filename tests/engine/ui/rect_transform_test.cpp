/*
 * Checks the arithmetic that puts elements on a 1080 by 1920 canvas, with y running down. It goes
 * from the bare RectTransform fields to the helpers that fill them in, then to nesting, and last
 * to scale and turn. No frame is run: canvasRect, canvasQuad and frameOf answer from the present
 * state of an element and its parents, so a changed field shows at the next call. The expected
 * numbers follow from the canvas size and would all need working out again if it changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Layout.h"

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::ui::Rect;
using engine::ui::RectTransform;
namespace ui = engine::ui;

namespace {

// Allows a thousandth of a unit for float rounding. A failed side does not stop the test, so one
// run shows every side and case that is off.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

void expectPoint(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct Placement {
  std::string name;
  // Anchors are fractions of the parent's rect and the pivot a fraction of the element's own.
  // sizeDelta is added to the span between the anchors, so it is the whole size where they
  // coincide and a negative one shrinks a stretched element.
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expected;  // in canvas coordinates, y down
};

}  // namespace

TEST(RectTransform, AnchorsPivotSizeAndPositionPlaceTheRectOnTheCanvas) {
  // The size is the anchor span plus sizeDelta. The pivot sits at the point between the anchors
  // that its own fraction picks, moved by anchoredPosition. For the last case the width is 1080 +
  // 100 = 1180 and x is 540 + 10 - 590 = -40; the height is 300 and y is 960 - 20 - 150 = 790.
  const std::vector<Placement> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
      {"top-left corner, moved right and down", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {40, 60}, {40, 60, 200, 100}},
      {"bottom-right corner, moved left and up", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-40, -60}, {840, 1760, 200, 100}},
      {"top edge anchor, centre pivot", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {200, 100}, {0, 100}, {440, 50, 200, 100}},
      {"pivot at the far corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {200, 100}, {0, 0}, {340, 860, 200, 100}},
      {"stretched, shrunk by sizeDelta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -80}, {0, 0}, {20, 40, 1040, 1840}},
      {"stretched, corner pivot", {0, 0}, {1, 1}, {0, 0}, {-40, -80}, {20, 40}, {20, 40, 1040, 1840}},
      {"band along the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 30}, {0, 30, 1080, 150}},
      {"middle half across, full height", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {270, 0, 540, 1920}},
      {"stretched across, grown and moved", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {100, 300}, {10, -20}, {-40, 790, 1180, 300}},
  };
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  for (const Placement& placement : cases) {
    GameObject& element = ui::create(canvas, placement.name);
    auto& rect = *element.getComponent<RectTransform>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.sizeDelta = placement.sizeDelta;
    rect.anchoredPosition = placement.anchoredPosition;
    expectRect(ui::canvasRect(element), placement.expected, placement.name);

    // Moving the pivot keeps the rect where it is.
    rect.movePivot({0.2f, 0.9f});
    expectRect(ui::canvasRect(element), placement.expected, placement.name + ", pivot moved");
  }
}

TEST(RectTransform, PlaceAndStretchLayOutFromTheParentsEdges) {
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  struct Case {
    std::string name;
    Rect expected;
  };
  GameObject& corner = ui::create(canvas, "corner");
  // The offset runs from the named corner with y still down, so moving in from the right takes a
  // negative x: 1080 - 40 - 300 = 740.
  ui::place(corner, ui::kTopRight, {300, 120}, {-40, 40});
  GameObject& bottom = ui::create(canvas, "bottom");
  ui::place(bottom, ui::kBottom, {640, 150}, {0, -60});
  GameObject& left = ui::create(canvas, "left");
  ui::place(left, ui::kLeft, {100, 200});
  GameObject& margins = ui::create(canvas, "margins");
  // Left, top, right, bottom: the width is 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 =
  // 1860.
  ui::stretch(margins, {10, 20, 30, 40});
  // Never placed, to show that a new element covers its whole parent.
  ui::create(canvas, "unplaced");
  for (const Case& item : std::vector<Case>{{"corner", {740, 40, 300, 120}},
                                            {"bottom", {220, 1710, 640, 150}},
                                            {"left", {0, 860, 100, 200}},
                                            {"margins", {10, 20, 1040, 1860}},
                                            {"unplaced", {0, 0, 1080, 1920}}})
    expectRect(ui::canvasRect(*canvas.find(item.name)), item.expected, item.name);
}

TEST(RectTransform, ChildrenLayOutInsideTheirParentsRect) {
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  GameObject& panel = ui::create(canvas, "Panel");
  ui::place(panel, ui::kCentre, {800, 1000});
  GameObject& close = ui::create(panel, "Close");
  // From the panel's right edge at 940: 940 - 20 - 100 = 820, and 460 + 20 = 480 down.
  ui::place(close, ui::kTopRight, {100, 100}, {-20, 20});
  GameObject& icon = ui::create(close, "Icon");
  ui::stretch(icon, engine::ui::Margins::all(10));
  GameObject& plain = scene.create("Plain", &close);  // no RectTransform: covers its parent
  GameObject& inner = ui::create(plain, "Inner");
  // Measured from the close button's rect, which "Plain" passes on: the bottom edge is at 580, so
  // a height of 10 puts y at 570.
  ui::place(inner, ui::kBottomLeft, {10, 10});

  expectRect(ui::canvasRect(panel), {140, 460, 800, 1000}, "panel");
  expectRect(ui::canvasRect(close), {820, 480, 100, 100}, "close button at the panel's top right");
  expectRect(ui::canvasRect(icon), {830, 490, 80, 80}, "icon inside the button");
  expectRect(ui::canvasRect(inner), {820, 570, 10, 10}, "through an object without a RectTransform");

  // A parent that moves carries its subtree along.
  panel.getComponent<RectTransform>()->anchoredPosition = {0, -300};
  // The panel alone was changed; the icon two levels down goes from y 490 to 190.
  expectRect(ui::canvasRect(icon), {830, 190, 80, 80}, "icon after the panel moved up");
}

TEST(RectTransform, ScaleAndTurnAboutThePivotAndComposeThroughParents) {
  Scene scene;
  GameObject& canvas = ui::createCanvas(scene);
  GameObject& popped = ui::create(canvas, "Popped");
  ui::place(popped, ui::kCentre, {200, 100});
  popped.transform.localScale = {2, 2, 1};
  // Unscaled it is {440, 910, 200, 100}; doubling about the centre moves each side out by half the
  // old size.
  expectRect(ui::canvasRect(popped), {340, 860, 400, 200}, "doubled about its centre");

  GameObject& corner = ui::create(canvas, "Corner");
  ui::place(corner, ui::kTopLeft, {200, 100}, {100, 100});
  corner.transform.localScale = {0.5f, 0.5f, 1};
  expectRect(ui::canvasRect(corner), {100, 100, 100, 50}, "halved towards its top-left pivot");

  GameObject& panel = ui::create(canvas, "Panel");
  ui::place(panel, ui::kCentre, {800, 1000});
  // Scales what is inside as well: the panel's corner comes to (540 - 200, 960 - 250) = (340,
  // 710), and the child's 100 units shrink to 50.
  panel.transform.localScale = {0.5f, 0.5f, 1};
  GameObject& child = ui::create(panel, "Child");
  ui::place(child, ui::kTopLeft, {100, 100});
  expectRect(ui::canvasRect(child), {340, 710, 50, 50}, "child of a half-size panel");

  GameObject& turned = ui::create(canvas, "Turned");
  ui::place(turned, ui::kCentre, {200, 100});
  turned.transform.localEulerAngles.z = 90;
  engine::ui::Quad quad = ui::canvasQuad(turned);
  // The corner starts at (-100, -50) from the centre. With y down, a turn of 90 takes (x, y) to
  // (-y, x), here (50, -100), which is (590, 860) on the canvas.
  expectPoint(quad.corners[0], {590, 860}, "a quarter turn clockwise takes the top-left corner to the top right");
  expectRect(ui::canvasRect(turned), {490, 860, 100, 200}, "bounds of the turned rect");
  // 80 below the centre: inside the turned rect, which reaches 100 that way, and outside the
  // unturned one, which reaches 50. The next point is the reverse.
  EXPECT_TRUE(ui::frameOf(turned).contains({540, 1040}));
  EXPECT_FALSE(ui::frameOf(turned).contains({620, 960})) << "outside the turned rect, inside the unturned one";

  // A scale of 0 has no inverse, so no point can be taken back into the element's own space; the
  // answer must be no, even at the centre.
  popped.transform.localScale = {0, 0, 1};
  EXPECT_FALSE(ui::frameOf(popped).contains({540, 960})) << "an element at scale 0 covers nothing";
  // Flipping x reverses the order of the corners, which must not turn inside into outside. The
  // point 60 to the right maps to 60 to the left, still within 100.
  popped.transform.localScale = {-1, 1, 1};
  EXPECT_TRUE(ui::frameOf(popped).contains({600, 960})) << "a mirrored element still covers its rect";
}
