#pragma once
// Where a UI element sits inside its parent's rect. Every object under a Canvas has one.
//
// Coordinates follow the canvas: origin at the top left, y pointing DOWN, in canvas units
// (the 1080 x 1920 reference). Anchor (0, 0) is the parent's top-left corner, (1, 1) its
// bottom-right; a positive anchoredPosition.y moves the element down.
//
// - anchorMin == anchorMax: the element is sizeDelta big and its pivot sits at the anchor
//   point plus anchoredPosition.
// - anchors apart: the element spans the anchored part of the parent plus sizeDelta, and
//   anchoredPosition moves it (so sizeDelta {-40, -40} leaves a 20-unit margin all round).
//
// The object's transform.localScale (x, y) scales the element about its pivot and
// transform.localEulerAngles.z turns it about its pivot (positive turns clockwise on screen,
// since y points down); both compose through the parents, for pop-in and spin animations.
// transform.localPosition moves the element from where anchoredPosition puts it, in canvas
// units (y down): layout code leaves it at zero, animations and effects move elements with it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform : public Behaviour<RectTransform> {
 public:
  // A new element covers its whole parent until it is placed.
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{0, 0};
  Vec2 anchoredPosition{0, 0};

  // Moves the pivot (the centre of scaling and turning) and keeps the rect where it is laid out.
  void movePivot(Vec2 newPivot);
};

// An element's own frame: its rect around its pivot (the pivot is the origin), and the map
// from that frame to canvas coordinates.
struct Frame {
  Affine2 toCanvas;
  Rect local;

  Quad quad() const;
  // Whether a canvas point falls inside the element's (turned, scaled) rect.
  bool contains(Vec2 canvasPoint) const;
};

// The frame of the whole reference canvas, the parent of every Canvas root.
Frame canvasFrame();
// The frame of `child` inside its parent's frame. An object without a RectTransform lays out
// like a fresh one: it covers its parent (its scale and turn still apply).
Frame childFrame(const Frame& parent, const GameObject& child);
// The frame of any object, laid out from its nearest Canvas ancestor (or from the reference
// canvas when it has none).
Frame frameOf(const GameObject& object);

// The element's corners in canvas coordinates, and their bounds.
Quad canvasQuad(const GameObject& object);
Rect canvasRect(const GameObject& object);

}  // namespace engine::ui
