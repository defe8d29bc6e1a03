#include "layout/OutcomeParts.h"

#include "engine/anim/Animator.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Widgets.h"

using namespace engine;
using anim::Ease;
using anim::State;
using anim::Track;

namespace outcome {

void addPopIn(GameObject& element) {
  element.addComponent<Animator>()
      .add(State("PopIn").track(Track::localScale().key(0, {0.6f, 0.6f, 1}).key(0.35f, {1, 1, 1}, Ease::BackOut)))
      .setDefaultState("PopIn");
}

GameObject& card(GameObject& canvas, const std::string& name, const std::string& title, Colour titleColour, Vec2 size) {
  GameObject& content = widgets::modal(canvas, name, size);
  addPopIn(content);
  widgets::localised(widgets::label(content, "Title", title, 84, ui::kTop, {size.x - 80, 120}, {0, 50}, titleColour));
  return content;
}

ui::Button& textButton(GameObject& parent, const std::string& name, const std::string& caption, Colour colour,
                       Vec2 anchor, Vec2 size, Vec2 position) {
  GameObject& element = ui::create(parent, name);
  ui::place(element, anchor, size, position);
  return ui::addButton(element, caption, colour);
}

}  // namespace outcome
