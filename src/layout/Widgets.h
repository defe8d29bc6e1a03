#pragma once
// Small pieces the screen builders share: labels, icons that let presses through, round icon
// buttons, and the dimmed full-screen panels.
#include <functional>
#include <string>

#include "engine/ui/Layout.h"

class BriefNotice;

namespace widgets {

// A control's handler that calls one operation of a component, if the component is still there.
template <class T>
std::function<void()> calling(engine::Ref<T> target, void (T::*operation)()) {
  return [target, operation] {
    if (T* component = target.get()) (component->*operation)();
  };
}

// Handlers that show or hide a panel, if it is still there.
std::function<void()> showing(engine::Ref<engine::GameObject> panel);
std::function<void()> hiding(engine::Ref<engine::GameObject> panel);

// A one-line text label placed at an anchor of its parent; a longer text (another language, a
// bigger number) is drawn smaller to fit. A paragraph turns wrap on.
engine::ui::Text& label(engine::GameObject& parent, std::string name, std::string text, float fontSize,
                        engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {},
                        engine::Colour colour = engine::Colour{});
// A sprite that decorates and does not take presses.
engine::ui::Image& icon(engine::GameObject& parent, std::string name, std::string sprite, engine::Vec2 anchor,
                        engine::Vec2 size, engine::Vec2 position = {}, engine::Colour tint = engine::Colour{});
// A round coloured button with an icon on it.
engine::ui::Button& iconButton(engine::GameObject& parent, std::string name, std::string sprite, engine::Colour colour,
                               engine::Vec2 anchor, float diameter, engine::Vec2 position = {});
// The two answers of a confirmation along the bottom of its card, `fromBottom` up, the same in
// every confirmation: No on the left in pink, Yes on the right in green, both localised.
void confirmation(engine::GameObject& card, std::function<void()> yes, std::function<void()> no, float fromBottom);
// A wide button with a localised caption, `fromBottom` up from the bottom of a panel's card.
engine::ui::Button& cardButton(engine::GameObject& card, std::string name, std::string caption, engine::Colour colour,
                               float fromBottom);
// A square switch of `colour` showing `onSprite`, with an "Off" cover that shows `offSprite`
// on grey while the switch is off; the cover starts hidden.
struct Toggle {
  engine::ui::Button& button;
  engine::GameObject& on;
  engine::GameObject& off;
};
Toggle toggle(engine::GameObject& parent, std::string name, std::string onSprite, std::string offSprite,
              engine::Colour colour, engine::Vec2 anchor, float side, engine::Vec2 position = {});
// A rounded notice of `colour` with a localised caption that answers a tap for a moment and
// hides itself; it starts hidden.
BriefNotice& notice(engine::GameObject& parent, std::string name, std::string caption, engine::Colour colour,
                    engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {});
// The apple balance: an apple on a dark plate with the count beside it, at the top right of
// `parent`, `fromTop` down; returns the count's label for the component that keeps it current.
engine::ui::Text& appleBalance(engine::GameObject& parent, std::string name, float fromTop);
// A full-screen panel: a dark veil that blocks what lies under it, and a rounded card in the
// middle, returned for the panel's content. The panel starts hidden.
engine::GameObject& modal(engine::GameObject& parent, std::string name, engine::Vec2 cardSize);

}  // namespace widgets
