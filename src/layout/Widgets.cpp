/*
 * Builds screen pieces as children of a given parent: a builder creates a named element, places
 * it, then adds its image, text or button. Larger pieces are put together from the smaller ones,
 * so a switch, a notice or the apple balance gets its captions and icons from label and icon. What
 * comes back is a reference to the part a caller has to fill or wire up. Pieces that start hidden
 * are deactivated at the end, once their children are in place.
 */
#include "layout/Widgets.h"

#include "engine/anim/Animator.h"
#include "layout/AnimationPresets.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "screens/BriefNotice.h"

using namespace engine;

namespace widgets {

// The captured Ref is tested when the handler runs, not when it is made, so the handler may
// outlive the panel and then does nothing.
std::function<void()> showing(Ref<GameObject> panel) {
  return [panel] {
    if (panel) panel->setActive(true);
  };
}

std::function<void()> hiding(Ref<GameObject> panel) {
  return [panel] {
    if (panel) panel->setActive(false);
  };
}

ui::Text& appleBalance(GameObject& parent, std::string name, float fromTop) {
  GameObject& balance = ui::create(parent, std::move(name));
  ui::place(balance, ui::kTopRight, {320, 100}, {-30, fromTop});
  // The corner radius is half the plate's height of 100, which gives it fully rounded ends.
  ui::addImage(balance, palette::kPanel, 50).raycastTarget = false;
  icon(balance, "AppleIcon", "Icon_Apple", ui::kLeft, {76, 76}, {14, 0});
  ui::Text& count = label(balance, "AppleCount", "0", 52, ui::kLeft, {210, 90}, {100, 0});
  // label sets no alignment of its own. Aligned left, the number keeps its distance from the apple
  // and grows to the right as digits are added.
  count.align = ui::TextAlign::Left;
  return count;
}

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
  // An icon may lie on top of a button, as in iconButton; if it took presses, the button under it
  // would miss them.
  image.raycastTarget = false;
  return image;
}

ui::Button& iconButton(GameObject& parent, std::string name, std::string sprite, Colour colour, Vec2 anchor,
                       float diameter, Vec2 position) {
  GameObject& element = ui::create(parent, std::move(name));
  ui::place(element, anchor, {diameter, diameter}, position);
  // A radius of half the diameter makes the square a circle. Unlike an icon, this image keeps its
  // raycastTarget, because it is the surface the press lands on.
  ui::addImage(element, colour, diameter / 2);
  auto& button = element.addComponent<ui::Button>();
  // At a diameter of 100 the icon is 58 wide and about 82 from corner to corner, so even a square
  // sprite stays inside the circle.
  icon(element, "Icon", std::move(sprite), ui::kCentre, {diameter * 0.58f, diameter * 0.58f});
  return button;
}

void confirmation(GameObject& card, std::function<void()> yes, std::function<void()> no, float fromBottom) {
  constexpr Vec2 kAnswer{330, 140};
  // Each answer is inset by this much from its own side, so two answers of 330 need a card at
  // least 780 wide to stay apart.
  constexpr float kFromSide = 60;
  GameObject& noAnswer = ui::create(card, "No");
  ui::place(noAnswer, ui::kBottomLeft, kAnswer, {kFromSide, -fromBottom});
  // localised hands back the button it was given, which lets the handler be set in the same
  // expression.
  localised(ui::addButton(noAnswer, "No", palette::kPink)).onClick = std::move(no);
  GameObject& yesAnswer = ui::create(card, "Yes");
  ui::place(yesAnswer, ui::kBottomRight, kAnswer, {-kFromSide, -fromBottom});
  localised(ui::addButton(yesAnswer, "Yes", palette::kGreen)).onClick = std::move(yes);
}

ui::Button& cardButton(GameObject& card, std::string name, std::string caption, Colour colour, float fromBottom) {
  GameObject& element = ui::create(card, std::move(name));
  ui::place(element, ui::kBottom, {600, 150}, {0, fromBottom});
  return localised(ui::addButton(element, std::move(caption), colour, 60));
}

Toggle toggle(GameObject& parent, std::string name, std::string onSprite, std::string offSprite, Colour colour,
              Vec2 anchor, float side, Vec2 position) {
  GameObject& element = ui::create(parent, std::move(name));
  ui::place(element, anchor, {side, side}, position);
  ui::addImage(element, colour, side / 2);
  auto& button = element.addComponent<ui::Button>();
  const Vec2 iconSize{side * 0.63f, side * 0.63f};
  // "On" is the icon itself, while "Off" below is a container with a background and an icon of its
  // own.
  GameObject& on = icon(element, "On", std::move(onSprite), ui::kCentre, iconSize).gameObject();
  GameObject& off = ui::create(element, "Off");
  // Stretched over the whole switch, the cover hides the coloured face as well as the "On" icon.
  // It takes no presses, so the one button underneath works in both states.
  ui::stretch(off);
  // A grey that stands out from the rows and cards the switches sit on.
  ui::addImage(off, palette::kSwitchOff, side / 2).raycastTarget = false;
  icon(off, "Icon", std::move(offSprite), ui::kCentre, iconSize);
  off.setActive(false);
  // No handler is set here: the caller connects the button and switches the covers. The struct
  // holds references, so it must not be used after the element is gone.
  return {button, on, off};
}

BriefNotice& notice(GameObject& parent, std::string name, std::string caption, Colour colour, Vec2 anchor,
                    Vec2 size, Vec2 position) {
  GameObject& element = ui::create(parent, std::move(name));
  ui::place(element, anchor, size, position);
  // With a size of {400, 100} the corner radius is 50 and the caption is 42 high in a box of 340
  // by 80, which keeps it clear of the rounded ends.
  ui::addImage(element, colour, size.y / 2).raycastTarget = false;
  // One line (as every label), drawn smaller where a language needs more room.
  localised(label(element, "Caption", std::move(caption), size.y * 0.42f, ui::kCentre, {size.x - 60, size.y - 20}));
  element.addComponent<Animator>()
      .add(AnimationPresets::shared("PanelShow"))
      .setDefaultState("Show");
  auto& brief = element.addComponent<BriefNotice>();
  element.setActive(false);
  return brief;
}

GameObject& modal(GameObject& parent, std::string name, Vec2 cardSize) {
  GameObject& panel = ui::create(parent, std::move(name));
  ui::stretch(panel);
  ui::addImage(panel, palette::kShade);
  GameObject& card = ui::create(panel, "Card");
  ui::place(card, ui::kCentre, cardSize);
  ui::addImage(card, palette::kPanel, 48);
  panel.setActive(false);
  // The caller gets the card, not the panel that is switched on and off. Handlers from showing and
  // hiding need the card's parent; given the card, they would leave the veil as it was.
  return card;
}

}  // namespace widgets
