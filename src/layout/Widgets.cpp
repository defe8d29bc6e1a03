#include "layout/Widgets.h"

#include "layout/Localised.h"
#include "layout/Palette.h"

using namespace engine;

namespace widgets {

ui::Text& label(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 anchor, Vec2 size,
                Vec2 position, Colour colour) {
  GameObject& element = ui::create(parent, std::move(name));
  ui::place(element, anchor, size, position);
  ui::Text& caption = ui::addText(element, std::move(text), fontSize, colour);
  caption.bold = true;
  caption.wrap = false;
  return caption;
}

ui::Image& icon(GameObject& parent, std::string name, std::string sprite, Vec2 anchor, Vec2 size, Vec2 position,
                Colour tint) {
  GameObject& element = ui::create(parent, std::move(name));
  ui::place(element, anchor, size, position);
  ui::Image& image = ui::addSprite(element, std::move(sprite), tint);
  image.raycastTarget = false;
  return image;
}

ui::Button& iconButton(GameObject& parent, std::string name, std::string sprite, Colour colour, Vec2 anchor,
                       float diameter, Vec2 position) {
  GameObject& element = ui::create(parent, std::move(name));
  ui::place(element, anchor, {diameter, diameter}, position);
  ui::addImage(element, colour, diameter / 2);
  auto& button = element.addComponent<ui::Button>();
  icon(element, "Icon", std::move(sprite), ui::kCentre, {diameter * 0.58f, diameter * 0.58f});
  return button;
}

void confirmation(GameObject& card, std::function<void()> yes, std::function<void()> no, float fromBottom) {
  constexpr Vec2 kAnswer{330, 140};
  constexpr float kFromSide = 60;
  GameObject& noAnswer = ui::create(card, "No");
  ui::place(noAnswer, ui::kBottomLeft, kAnswer, {kFromSide, -fromBottom});
  localised(ui::addButton(noAnswer, "No", palette::kPink)).onClick = std::move(no);
  GameObject& yesAnswer = ui::create(card, "Yes");
  ui::place(yesAnswer, ui::kBottomRight, kAnswer, {-kFromSide, -fromBottom});
  localised(ui::addButton(yesAnswer, "Yes", palette::kGreen)).onClick = std::move(yes);
}

GameObject& modal(GameObject& parent, std::string name, Vec2 cardSize) {
  GameObject& panel = ui::create(parent, std::move(name));
  ui::stretch(panel);
  ui::addImage(panel, palette::kShade);
  GameObject& card = ui::create(panel, "Card");
  ui::place(card, ui::kCentre, cardSize);
  ui::addImage(card, palette::kPanel, 48);
  panel.setActive(false);
  return card;
}

}  // namespace widgets
