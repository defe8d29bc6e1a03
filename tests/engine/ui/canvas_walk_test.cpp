// The backward walk finds what the forward walk would have found last, and stops there: the
// same elements in the same frames, across canvases, a disabled one, a Canvas below an object
// that is not UI, nested and overlapping elements, and hidden ones.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Layout.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

GameObject& box(GameObject& parent, const std::string& name, Vec2 size, Vec2 at) {
  GameObject& element = ui::create(parent, name);
  ui::place(element, ui::kTopLeft, size, at);
  return element;
}

void buildLayers(Scene& scene) {
  GameObject& back = ui::createCanvas(scene, "Back");
  GameObject& panel = box(back, "Panel", {600, 600}, {100, 100});
  box(panel, "Inner", {300, 300}, {50, 50});
  box(box(panel, "Holder", {400, 200}, {100, 250}), "Deep", {100, 100}, {20, 20});
  box(back, "Over", {200, 800}, {300, 0});
  box(back, "HiddenOver", {1080, 1920}, {0, 0}).setActive(false);
  GameObject& off = ui::createCanvas(scene, "Off");
  box(off, "UnderOff", {1080, 1920}, {0, 0});
  off.getComponent<ui::Canvas>()->setEnabled(false);
  GameObject& world = scene.create("World");
  GameObject& front = ui::createCanvas(scene, "Front");
  front.setParent(&world);
  box(front, "Badge", {150, 150}, {500, 500});
}

}  // namespace

TEST(CanvasWalk, BackwardsFindsTheLastElementOfTheWalkAndLooksNoFurther) {
  testing_support::Harness harness({buildLayers});
  const Scene& scene = harness.scene();
  std::map<std::string, int> foundBy;
  for (float x = 0; x <= 1080; x += 60)
    for (float y = 0; y <= 1920; y += 60) {
      const Vec2 point{x, y};
      // A canvas covers the whole screen: only what lies on one is asked for.
      auto inside = [&](GameObject& element, const ui::Frame& frame) {
        return frame.contains(point) && !element.getComponent<ui::Canvas>();
      };
      GameObject* lastForward = nullptr;
      ui::forEachElement(scene, ui::Pose::Laid, [&](GameObject& element, const ui::Frame& frame) {
        if (inside(element, frame)) lastForward = &element;
      });
      std::vector<std::string> tested;
      GameObject* found = ui::lastElementWhere(scene, ui::Pose::Laid, [&](GameObject& element, const ui::Frame& frame) {
        tested.push_back(element.name);
        return inside(element, frame);
      });
      ASSERT_EQ(found, lastForward) << x << ", " << y;
      if (found) ++foundBy[found->name];
      std::vector<std::string> forward;
      ui::forEachElement(scene, ui::Pose::Laid, [&](GameObject& element, const ui::Frame&) { forward.push_back(element.name); });
      // Tested backwards from the end, up to the one found.
      const std::vector<std::string> expected(forward.rbegin(), forward.rbegin() + static_cast<long>(tested.size()));
      EXPECT_EQ(tested, expected) << x << ", " << y;
    }
  // Every layer was on top somewhere; the hidden and the switched off never were.
  for (const char* name : {"Panel", "Inner", "Holder", "Deep", "Over", "Badge"}) EXPECT_GT(foundBy[name], 0) << name;
  EXPECT_EQ(foundBy.count("HiddenOver") + foundBy.count("UnderOff"), 0u);
}
