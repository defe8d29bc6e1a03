/*
 * Holds the pieces that the outcome panels and the mission pop-ups share: a titled card, a pop-in,
 * a text button, a close control and an apple figure. They are joined by the object tree and its
 * names: the close control hides the parent of the card it is given, and looks up the card's
 * "Title" child to make room for itself.
 */
#include "layout/OutcomeParts.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "layout/AnimationPresets.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Widgets.h"

using namespace engine;

namespace outcome {

void addPopIn(GameObject& element) {
  element.addComponent<Animator>()
      .add(AnimationPresets::shared("OutcomePopIn"))
      .setDefaultState("PopIn");
}

GameObject& card(GameObject& canvas, const std::string& name, const std::string& title, Colour titleColour, Vec2 size) {
  GameObject& content = widgets::modal(canvas, name, size);
  addPopIn(content);
  widgets::localised(widgets::label(content, "Title", title, 80, ui::kTop, {size.x - 80, 120}, {0, 50}, titleColour));
  return content;
}

ui::Button& textButton(GameObject& parent, const std::string& name, const std::string& caption, Colour colour,
                       Vec2 anchor, Vec2 size, Vec2 position) {
  GameObject& element = ui::create(parent, name);
  ui::place(element, anchor, size, position);
  return widgets::localised(ui::addButton(element, caption, colour));
}

// Call this after the title is made, since a title added later keeps its full width. The content
// needs a parent, which is what the control hides.
void addClose(GameObject& content) {
  constexpr float kDiameter = 100, kMargin = 20, kGap = 10;
  Ref<GameObject> panel(*content.parent());
  widgets::iconButton(content, "Close", "Icon_Close", palette::kPanelEdge, ui::kTopRight, kDiameter, {-kMargin, kMargin})
      .onClick = widgets::hiding(panel);
  // The title keeps clear of the corner on both sides, so that it stays in the middle.
  GameObject* title = content.find("Title");
  auto* titleRect = title ? title->getComponent<ui::RectTransform>() : nullptr;
  const float cardWidth = content.getComponent<ui::RectTransform>()->sizeDelta.x;
  // The corner takes 100 + 20 + 10 = 130, kept free on both sides: on a card 860 wide, a title of
  // 780 shrinks to 600. The minimum leaves a narrower title alone.
  if (titleRect) titleRect->sizeDelta.x = std::min(titleRect->sizeDelta.x, cardWidth - 2 * (kDiameter + kMargin + kGap));
}

// In the row of 400 the apple spans 40 to 130 and the figure 150 to 400. The "0" stands until the
// caller writes a number through the returned label.
ui::Text& appleFigure(GameObject& parent, const std::string& rowName, const std::string& labelName, float top) {
  GameObject& price = ui::create(parent, rowName);
  ui::place(price, ui::kTop, {400, 110}, {0, top});
  widgets::icon(price, "Icon", "Icon_Apple", ui::kLeft, {90, 90}, {40, 0});
  ui::Text& figure = widgets::label(price, labelName, "0", 84, ui::kLeft, {250, 110}, {150, 0}, palette::kYellow);
  figure.align = ui::TextAlign::Left;
  return figure;
}

}  // namespace outcome
