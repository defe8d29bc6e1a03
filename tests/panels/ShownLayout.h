#pragma once
// What a player sees of the UI at one moment: the shown elements of the top layer (everything
// drawn after the last element that covers the whole canvas and takes presses, such as a panel's
// veil), each with the box it takes on the canvas. A text's box is its lines as the real font
// draws them, placed in its rect as it is aligned.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace tour {

struct ShownElement {
  engine::GameObject* element = nullptr;
  engine::ui::Rect rect;  // as laid out
  engine::ui::Rect box;   // what it draws: a text's lines, a sprite inside its rect
  bool control = false;  // a button or a drop-down
  bool icon = false;     // a sprite
  bool caption = false;  // a text
  bool cover = false;    // an opaque plain rectangle: what it lies on is out of sight
  bool lid = false;      // takes the presses meant for what lies wholly under it
  bool hidden = false;   // lies wholly under a cover or a lid drawn after it
};

// The element's path below the canvas, such as "FillTimmer/Card/Back".
std::string pathOf(const engine::GameObject& element);
bool isAncestor(const engine::GameObject& ancestor, const engine::GameObject& element);

std::vector<ShownElement> topLayer(const engine::Scene& scene);
// Every shown text of the scene, on every layer.
std::vector<const engine::ui::Text*> shownTexts(const engine::Scene& scene);

// Why the text does not fit its rect, or nothing when it does: its lines must fit, and a one-line
// label that shrinks to fit must keep at least kLeastShrink of its size.
inline constexpr float kLeastShrink = 0.75f;
std::optional<std::string> misfit(const engine::ui::Text& text);

// The faults of the top layer: two shown controls closer than a small gap, two shown controls, icons or texts that overlap (one lying on
// the other is fine when they share the same rect, as a state over its slot), a text that shows
// through a lid that is not opaque, and texts that do not fit. Backdrops (rays, shines) light up
// what lies on them and overlap freely. Each fault names the elements.
std::vector<std::string> layoutFaults(const engine::Scene& scene);

}  // namespace tour
