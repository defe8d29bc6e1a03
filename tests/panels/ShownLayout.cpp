/*
 * Walks the scene's elements in drawing order, gives each one flags and a box in canvas
 * coordinates, then compares the boxes pair by pair. topLayer builds the list and marks what is
 * hidden; layoutFaults relies on its order, since the later element of a pair lies on top. Boxes
 * of sprites and texts are worked out in the element's local rect and carried to the canvas by its
 * frame. Sprite sizes and text measurements stay in static maps between calls. The list points
 * into the scene, so it must not outlive the scene's objects.
 */
#include "ShownLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "support/ShippedAssets.h"
#include "engine/render/CanvasViewport.h"
#include "engine/render/SvgSize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using engine::Vec2;
using engine::ui::Rect;

namespace tour {
namespace {

// Less than this much shared width or height is two edges touching, not an overlap.
constexpr float kTouching = 0.5f;
// Two controls closer than this read as one.
constexpr float kLeastGap = 16;
// Decorations drawn on purpose behind or around what they light up.
constexpr std::array<std::string_view, 2> kBackdrops = {"Rays", "Shine"};

bool shown(const engine::Component* component) { return component && component->isActiveAndEnabled(); }

// Rects that lie apart give a negative width or height: spans 0 to 10 and 20 to 30 give 10 - 20 =
// -10. overlap counts on this, so the result must not be clamped or made absolute.
Rect intersection(const Rect& a, const Rect& b) {
  float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

bool overlap(const Rect& a, const Rect& b) {
  Rect shared = intersection(a, b);
  return shared.width > kTouching && shared.height > kTouching;
}

// Each edge may stick out by kTouching, so rounding in the layout does not break containment, and
// two rects half a unit apart still count as the same.
bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kTouching && inner.y >= outer.y - kTouching &&
         inner.x + inner.width <= outer.x + outer.width + kTouching &&
         inner.y + inner.height <= outer.y + outer.height + kTouching;
}

bool same(const Rect& a, const Rect& b) { return inside(a, b) && inside(b, a); }

bool coversCanvas(const Rect& box) {
  return inside({0, 0, engine::CanvasViewport::kCanvasWidth, engine::CanvasViewport::kCanvasHeight}, box);
}

bool isBackdrop(const GameObject& element) {
  return std::find(kBackdrops.begin(), kBackdrops.end(), element.name) != kBackdrops.end();
}

// The sprite's own proportions, from its file; none when it has none.
std::optional<Vec2> spriteSize(const std::string& sprite) {
  // A sprite without a size is remembered too, so its file is not read again.
  static std::map<std::string, std::optional<Vec2>> sizes;
  auto known = sizes.find(sprite);
  if (known != sizes.end()) return known->second;
  std::ifstream file(testing_support::shippedAssets() / "sprites" / (sprite + ".svg"));
  std::stringstream document;
  document << file.rdbuf();
  return sizes[sprite] = engine::svgSize(document.str());
}

// Where a sprite that keeps its proportions is drawn inside its rect, in canvas coordinates.
Rect spriteBox(const engine::ui::Image& image, const engine::ui::Frame& frame) {
  // Without preserveAspect, or without a positive natural size to divide by, the sprite is taken
  // to fill its whole rect.
  std::optional<Vec2> natural = image.preserveAspect ? spriteSize(image.sprite) : std::nullopt;
  if (!natural || !(natural->x > 0 && natural->y > 0)) return frame.quad().bounds();
  const Rect& area = frame.local;
  // The smaller ratio makes both sides fit. A 100 x 50 sprite in a 200 x 200 rect gets min(2, 4) =
  // 2, so it is drawn 200 x 100 and starts 50 below the rect's top.
  float scale = std::min(area.width / natural->x, area.height / natural->y);
  Vec2 size = *natural * scale;
  Rect fitted{area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y};
  return engine::ui::Frame{frame.toCanvas, fitted}.quad().bounds();
}

// measureText, remembered: the tour shows the same texts again and again.
std::optional<Vec2> measured(const engine::ui::TextRun& run, Vec2 area) {
  using Key = std::tuple<std::string, float, bool, bool, bool, float, float>;
  // Runs that differ only in something outside the key share one result, so whatever changes the
  // measured size has to be part of it.
  static std::map<Key, std::optional<Vec2>> sizes;
  Key key{run.text, run.fontSize, run.bold, run.wrap, run.shrinkToFit, area.x, area.y};
  auto known = sizes.find(key);
  if (known != sizes.end()) return known->second;
  return sizes[key] = engine::ui::measureText(run, area);
}

// Where the text's lines are drawn, in canvas coordinates.
std::optional<Rect> textBox(const engine::ui::Text& text, const engine::ui::Frame& frame) {
  std::optional<Vec2> size = measured(text.run(), frame.local.size());
  if (!size) return std::nullopt;
  const Rect& area = frame.local;
  // The share says how much of the free space goes before the lines: 80 wide lines in a 200 wide
  // rect with a share of 0.5 start at 60. Lines larger than the rect make the free space negative,
  // and the box then reaches past the rect's edges.
  Vec2 at{area.x + (area.width - size->x) * engine::ui::horizontalShare(text.align),
          area.y + (area.height - size->y) * engine::ui::verticalShare(text.align)};
  return engine::ui::Frame{frame.toCanvas, {at.x, at.y, size->x, size->y}}.quad().bounds();
}

std::string describe(const ShownElement& shownElement) {
  std::string name = "\"" + pathOf(*shownElement.element) + "\"";
  if (const auto* text = shownElement.element->getComponent<engine::ui::Text>(); text && shownElement.caption)
    name += " (\"" + text->text + "\")";
  return name;
}

std::string describe(const Rect& box) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "[%.0f, %.0f %.0f x %.0f]", box.x, box.y, box.width, box.height);
  return buffer;
}

}  // namespace

// Climbs until the nearest ancestor that has a Canvas, whose own name is left out. With no such
// ancestor the path starts at the root.
std::string pathOf(const GameObject& element) {
  std::string path = element.name;
  for (const GameObject* node = element.parent(); node && !node->getComponent<engine::ui::Canvas>();
       node = node->parent())
    path = node->name + "/" + path;
  return path;
}

// The search starts at the parent, so an element is not its own ancestor.
bool isAncestor(const GameObject& ancestor, const GameObject& element) {
  for (const GameObject* node = element.parent(); node; node = node->parent())
    if (node == &ancestor) return true;
  return false;
}

std::vector<ShownElement> topLayer(const engine::Scene& scene) {
  std::vector<ShownElement> elements;
  engine::ui::forEachElement(scene, engine::ui::Pose::Laid, [&](GameObject& element, const engine::ui::Frame& frame) {
    Rect box = frame.quad().bounds();
    if (box.empty()) return;  // scaled to nothing, as a pop-in before it starts
    const auto* image = element.getComponent<engine::ui::Image>();
    // Dropping what was gathered so far leaves just what is drawn after this element. The ground
    // itself is not listed, otherwise it would clash with or hide the elements around it.
    if (shown(image) && image->raycastTarget && coversCanvas(box)) {
      elements.clear();  // the ground of a new layer
      return;
    }
    ShownElement seen{&element, box, box};
    if (isBackdrop(element)) return;
    seen.control = shown(element.getComponent<engine::ui::Button>()) || shown(element.getComponent<engine::ui::Dropdown>());
    seen.lid = seen.control || (shown(image) && image->raycastTarget);
    bool visibleImage = shown(image) && image->colour().a > 0;
    seen.icon = visibleImage && !image->sprite.empty();
    // Only the drawn box shrinks to the sprite; rect keeps the layout for the comparison of
    // stacked icons. A control keeps its full box here, even where its sprite leaves margins.
    if (seen.icon && !seen.control) seen.box = spriteBox(*image, frame);
    // An image with a sprite is not counted as a cover, however solid its colour, because only a
    // plain rectangle is known to fill its box.
    seen.cover = visibleImage && image->sprite.empty() && image->colour().a >= 0.99f;
    if (const auto* text = element.getComponent<engine::ui::Text>();
        shown(text) && !text->text.empty() && text->colour().a > 0)
      if (std::optional<Rect> lines = textBox(*text, frame)) {
        seen.caption = true;
        seen.box = *lines;
      }
    if (seen.control || seen.icon || seen.caption || seen.cover || seen.lid) elements.push_back(seen);
  });
  // A cover or a lid hides what lies wholly under it and was drawn before it.
  for (size_t later = 0; later < elements.size(); ++later) {
    // Ancestors are spared because a child drawn over its parent is part of it: a button that
    // fills its card does not hide the card. Partly covered elements stay visible and are left for
    // the overlap check.
    if (!elements[later].cover && !elements[later].lid) continue;
    for (size_t earlier = 0; earlier < later; ++earlier)
      if (!isAncestor(*elements[earlier].element, *elements[later].element) &&
          inside(elements[earlier].box, elements[later].box))
        elements[earlier].hidden = true;
  }
  return elements;
}

// Unlike topLayer, this keeps texts that lie beneath a full-screen ground, so captions under an
// open panel are returned as well.
std::vector<const engine::ui::Text*> shownTexts(const engine::Scene& scene) {
  std::vector<const engine::ui::Text*> texts;
  engine::ui::forEachElement(scene, engine::ui::Pose::Laid, [&](GameObject& element, const engine::ui::Frame&) {
    const auto* text = element.getComponent<engine::ui::Text>();
    if (shown(text) && !text->text.empty() && text->colour().a > 0) texts.push_back(text);
  });
  return texts;
}

// Measures the text with shrinking switched off, then works out the shrink itself. In a 240 wide
// rect a 300 wide label needs 240 / 300 = 0.8 and passes, while a 400 wide one needs 0.6 and is
// reported as 60%.
std::optional<std::string> misfit(const engine::ui::Text& text) {
  Rect area = engine::ui::frameOf(text.gameObject()).local;
  engine::ui::TextRun natural = text.run();
  natural.shrinkToFit = false;
  std::optional<Vec2> size = measured(natural, area.size());
  if (!size) return "cannot be drawn";
  float scale = 1;
  if (!text.wrap && size->x > area.width + kTouching) {
    if (!text.shrinkToFit) return "is " + std::to_string(std::lround(size->x)) + " wide in a rect " +
                                  std::to_string(std::lround(area.width)) + " wide";
    scale = area.width / size->x;
    if (scale < kLeastShrink)
      return "would shrink to " + std::to_string(std::lround(scale * 100)) + "% of its size to fit " +
             std::to_string(std::lround(area.width)) + " units";
  }
  // The height shrinks with the width: 300 x 50 at 0.8 takes 240 x 40. Wrapped text arrives here
  // with a scale of 1, so its lines must fit as measured.
  if (size->x * scale > area.width + kTouching || size->y * scale > area.height + kTouching)
    return "takes " + std::to_string(std::lround(size->x * scale)) + " x " + std::to_string(std::lround(size->y * scale)) +
           " in a rect of " + std::to_string(std::lround(area.width)) + " x " + std::to_string(std::lround(area.height));
  return std::nullopt;
}

std::vector<std::string> layoutFaults(const engine::Scene& scene) {
  std::vector<std::string> faults;
  std::vector<ShownElement> elements = topLayer(scene);
  for (size_t later = 0; later < elements.size(); ++later) {
    const ShownElement& lid = elements[later];
    // This pass does not look at the hidden flag: the lid sets it on the very caption it lies
    // over, and the overlap pass below skips hidden elements, so the pair would go unreported
    // there.
    if (!lid.lid || lid.cover) continue;
    for (size_t earlier = 0; earlier < later; ++earlier) {
      const ShownElement& under = elements[earlier];
      if (under.caption && inside(under.box, lid.box) && !isAncestor(*under.element, *lid.element))
        faults.push_back(describe(under) + " shows through " + describe(lid) + ", which is not opaque");
    }
  }
  for (size_t later = 0; later < elements.size(); ++later) {
    const ShownElement& b = elements[later];
    for (size_t earlier = 0; earlier < later; ++earlier) {
      const ShownElement& a = elements[earlier];
      if (a.hidden || b.hidden || !overlap(a.box, b.box)) continue;
      if (isAncestor(*a.element, *b.element) || isAncestor(*b.element, *a.element)) continue;
      // The order of the pair matters. Content drawn on an earlier cover is fine, as on a card, so
      // a.cover plays no part.
      bool aContent = a.control || a.icon || a.caption, bContent = b.control || b.icon || b.caption;
      // What a cover lies on is hidden when wholly under it; partly under it is a fault.
      bool clash = (aContent && bContent) || (aContent && b.cover);
      if (!clash) continue;
      // Compares the laid-out rects, not the boxes, since two sprites of different proportions
      // draw different boxes in the same slot.
      if (a.icon && b.icon && same(a.rect, b.rect)) continue;
      faults.push_back(describe(a) + " " + describe(a.box) + " and " + describe(b) + " " + describe(b.box) +
                       " overlap");
    }
  }
  for (size_t later = 0; later < elements.size(); ++later)
    for (size_t earlier = 0; earlier < later; ++earlier) {
      const ShownElement& a = elements[earlier];
      const ShownElement& b = elements[later];
      // Overlapping pairs are left out because the pass above has dealt with them.
      if (!a.control || !b.control || a.hidden || b.hidden || overlap(a.box, b.box)) continue;
      if (isAncestor(*a.element, *b.element) || isAncestor(*b.element, *a.element)) continue;
      // Growing one box by the gap on each side turns nearness into overlap. A control ending at
      // 100 grows to 116: one starting at 110 beside it shares 6 and is reported, one starting at
      // 116 shares nothing. Diagonal neighbours must be near in both directions.
      Rect around{a.box.x - kLeastGap, a.box.y - kLeastGap, a.box.width + 2 * kLeastGap, a.box.height + 2 * kLeastGap};
      if (overlap(around, b.box))
        faults.push_back(describe(a) + " " + describe(a.box) + " and " + describe(b) + " " + describe(b.box) +
                         " are closer than " + std::to_string(static_cast<int>(kLeastGap)) + " units");
    }
  // topLayer sets caption only on an element with a Text, so the component can be dereferenced
  // without a check.
  for (const ShownElement& shownElement : elements)
    if (shownElement.caption && !shownElement.hidden)
      if (auto why = misfit(*shownElement.element->getComponent<engine::ui::Text>()))
        faults.push_back(describe(shownElement) + " does not fit: it " + *why);
  return faults;
}

}  // namespace tour
