/*
 * Lays elements out from the canvas downwards. Each frame is computed from its parent's by turning
 * anchors, pivot, size and position into a pivot point and a rect around it, with the map to
 * canvas coordinates composed on the way. Nothing is cached: asking for one object's frame walks
 * up its parents again, so the answer follows the current fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/CanvasViewport.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

const RectTransform& coveringParent() {
  static const RectTransform fresh;
  return fresh;
}

}  // namespace

// With sizeDelta {300, 120}, going from pivot (0, 0) to (0.5, 0.5) adds {150, 60} to
// anchoredPosition.
void RectTransform::movePivot(Vec2 newPivot) {
  // The pivot sits at the pivot's share of the anchored span plus anchoredPosition, and at the
  // pivot's share of the whole size from the corner; the two differ by the share of sizeDelta.
  anchoredPosition = anchoredPosition + times(newPivot - pivot, sizeDelta);
  pivot = newPivot;
}

Quad Frame::quad() const {
  Vec2 low = local.min(), high = local.max();
  return {{toCanvas.apply(low), toCanvas.apply({high.x, low.y}), toCanvas.apply(high), toCanvas.apply({low.x, high.y})}};
}

bool Frame::contains(Vec2 canvasPoint) const { return quad().contains(canvasPoint); }

Frame canvasFrame() { return {Affine2{}, {0, 0, CanvasViewport::kCanvasWidth, CanvasViewport::kCanvasHeight}}; }

Frame childFrame(const Frame& parent, const GameObject& child) {
  const RectTransform* own = child.getComponent<RectTransform>();
  const RectTransform& layout = own ? *own : coveringParent();
  Vec2 parentSize = parent.local.size();
  Vec2 low = parent.local.min() + times(layout.anchorMin, parentSize);
  Vec2 high = parent.local.min() + times(layout.anchorMax, parentSize);
  Vec2 size = high - low + layout.sizeDelta;
  const Transform& transform = child.transform;
  Vec2 pivotAt = low + times(high - low, layout.pivot) + layout.anchoredPosition + transform.localPosition.xy();
  Affine2 local = Affine2::fromTRS(pivotAt, transform.localEulerAngles.z,
                                   {transform.localScale.x, transform.localScale.y});
  // The pivot is the origin of the frame, so the rect starts at minus its share of the size: pivot
  // (1, 0) with size 300 x 120 spans x from -300 to 0.
  Vec2 corner = times(layout.pivot, size) * -1.0f;
  return {parent.toCanvas * local, {corner.x, corner.y, size.x, size.y}};
}

Frame frameOf(const GameObject& object) {
  GameObject* parent = object.parent();
  // A Canvas starts afresh from the reference canvas even when it has a parent.
  bool root = !parent || object.getComponent<Canvas>();
  return childFrame(root ? canvasFrame() : frameOf(*parent), object);
}

Quad canvasQuad(const GameObject& object) { return frameOf(object).quad(); }

Rect canvasRect(const GameObject& object) { return canvasQuad(object).bounds(); }

}  // namespace engine::ui
