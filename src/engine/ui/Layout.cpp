/*
 * Builds UI objects out of scene objects and components and returns references to them, so that a
 * caller can go on setting fields. Placing writes every layout field of the element's
 * RectTransform, so the last place() or stretch() on an element decides alone. The add functions
 * put components on the element they are given; buttons and drop-downs also get a child label,
 * made through create(), stretch() and addText() like other elements.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

constexpr float kButtonCornerRadius = 36;
constexpr Margins kLabelMargins{24, 8, 24, 8};
constexpr Margins kDropdownLabelMargins{24, 8, 96, 8};

// Adds the component when the element has none, so placing also works on objects that were not
// made by create().
RectTransform& rectOf(GameObject& element) {
  RectTransform* rect = element.getComponent<RectTransform>();
  return rect ? *rect : element.addComponent<RectTransform>();
}

Text& addLabel(GameObject& element, std::string text, float fontSize, Margins margins) {
  GameObject& label = create(element, "Label");
  stretch(label, margins);
  Text& caption = addText(label, std::move(text), fontSize);
  caption.bold = true;
  // A label is one line; a longer caption (another language, a bigger number) is drawn smaller.
  caption.wrap = false;
  return caption;
}

}  // namespace

GameObject& createCanvas(Scene& scene, std::string name) {
  GameObject& canvas = scene.create(std::move(name));
  canvas.addComponent<Canvas>();
  canvas.addComponent<RectTransform>();
  return canvas;
}

GameObject& create(GameObject& parent, std::string name) {
  GameObject& element = parent.scene().create(std::move(name), &parent);
  element.addComponent<RectTransform>();
  return element;
}

RectTransform& place(GameObject& element, Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform& rect = rectOf(element);
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.sizeDelta = size;
  rect.anchoredPosition = position;
  return rect;
}

RectTransform& stretch(GameObject& element, Margins margins) {
  RectTransform& rect = rectOf(element);
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 0.5f};
  // The anchors span the whole parent, so the size is only what the margins take off, and uneven
  // margins shift the middle by half their difference. Margins {24, 8, 96, 8} give sizeDelta
  // {-120, -16} and anchoredPosition {-36, 0}: in a parent 640 wide the element runs from 24 to
  // 544.
  rect.sizeDelta = {-(margins.left + margins.right), -(margins.top + margins.bottom)};
  rect.anchoredPosition = {(margins.left - margins.right) / 2, (margins.top - margins.bottom) / 2};
  return rect;
}

Image& addImage(GameObject& element, Colour colour, float cornerRadius) {
  Image& image = element.addComponent<Image>(colour);
  image.cornerRadius = cornerRadius;
  return image;
}

Image& addSprite(GameObject& element, std::string sprite, Colour tint) {
  Image& image = element.addComponent<Image>(tint);
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  return image;
}

Text& addText(GameObject& element, std::string text, float fontSize, Colour colour, TextAlign align) {
  Text& caption = element.addComponent<Text>(std::move(text), fontSize, colour);
  caption.align = align;
  return caption;
}

Button& addButton(GameObject& element, std::string label, Colour colour, float fontSize) {
  // The image sits on the element itself, so a press beside the label still hits a raycast target
  // there and finds the Button.
  addImage(element, colour, kButtonCornerRadius);
  Button& button = element.addComponent<Button>();
  addLabel(element, std::move(label), fontSize, kLabelMargins);
  return button;
}

Dropdown& addDropdown(GameObject& element, std::vector<std::string> entries, Colour colour, float fontSize) {
  addImage(element, colour, kButtonCornerRadius);
  Dropdown& dropdown = element.addComponent<Dropdown>(std::move(entries));
  addLabel(element, "", fontSize, kDropdownLabelMargins);
  return dropdown;
}

}  // namespace engine::ui
