#include "engine/ui/CanvasWalk.h"

#include <optional>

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

// Whether the walk goes into the object; `frame` is then its frame when it is UI (an enabled
// Canvas or below one), and stays empty when it is not UI itself but a Canvas may sit further down.
bool enter(const GameObject& object, const Frame* parent, Pose pose, std::optional<Frame>& frame) {
  if (!object.activeInHierarchy()) return false;
  const Frame* within = parent;
  if (const Canvas* canvas = object.getComponent<Canvas>()) {
    if (!canvas->enabled()) return false;
    static const Frame reference = canvasFrame();
    within = &reference;
  }
  if (within) frame = posed(childFrame(*within, object), object, pose);
  return true;
}

void walk(GameObject& object, const Frame* parent, Pose pose, const ElementVisit& visit) {
  std::optional<Frame> frame;
  if (!enter(object, parent, pose, frame)) return;
  if (frame) visit(object, *frame);
  for (size_t i = 0; i < object.childCount(); ++i) walk(object.child(i), frame ? &*frame : nullptr, pose, visit);
}

// The walk's order backwards: later siblings, and what lies below an element, before it.
GameObject* walkBack(GameObject& object, const Frame* parent, Pose pose, const ElementTest& test) {
  std::optional<Frame> frame;
  if (!enter(object, parent, pose, frame)) return nullptr;
  for (size_t i = object.childCount(); i-- > 0;)
    if (GameObject* found = walkBack(object.child(i), frame ? &*frame : nullptr, pose, test)) return found;
  return frame && test(object, *frame) ? &object : nullptr;
}

}  // namespace

void forEachElement(const Scene& scene, Pose pose, const ElementVisit& visit) {
  for (const auto& root : scene.roots()) walk(*root, nullptr, pose, visit);
}

GameObject* lastElementWhere(const Scene& scene, Pose pose, const ElementTest& test) {
  const ObjectList& roots = scene.roots();
  for (size_t i = roots.size(); i-- > 0;)
    if (GameObject* found = walkBack(*roots[i], nullptr, pose, test)) return found;
  return nullptr;
}

}  // namespace engine::ui
