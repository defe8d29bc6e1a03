#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

Frame posed(Frame frame, const GameObject& element, Pose pose) {
  if (pose == Pose::Drawn)
    if (const Button* button = element.getComponent<Button>()) {
      // The local origin is the pivot, so this shrinks the button about its pivot.
      float scale = button->feedbackScale();
      frame.toCanvas = frame.toCanvas * Affine2::fromTRS({0, 0}, 0, {scale, scale});
    }
  return frame;
}

void walk(GameObject& object, const Frame* parent, Pose pose, const ElementVisit& visit) {
  if (!object.activeInHierarchy()) return;
  const Frame* within = parent;
  if (const Canvas* canvas = object.getComponent<Canvas>()) {
    if (!canvas->enabled()) return;
    static const Frame reference = canvasFrame();
    within = &reference;
  }
  if (!within) {
    // Not UI itself; a Canvas may still sit further down.
    for (size_t i = 0; i < object.childCount(); ++i) walk(object.child(i), nullptr, pose, visit);
    return;
  }
  Frame frame = posed(childFrame(*within, object), object, pose);
  visit(object, frame);
  for (size_t i = 0; i < object.childCount(); ++i) walk(object.child(i), &frame, pose, visit);
}

}  // namespace

void forEachElement(const Scene& scene, Pose pose, const ElementVisit& visit) {
  for (const auto& root : scene.roots()) walk(*root, nullptr, pose, visit);
}

}  // namespace engine::ui
