#pragma once
// The builders behind buildOutcomePanels, one per panel.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "layout/Screens.h"

namespace outcome {

// The card of a full-screen panel with a title, popping in each time it is shown.
engine::GameObject& card(engine::GameObject& canvas, const std::string& name, const std::string& title,
                         engine::Colour titleColour, engine::Vec2 size);
void addPopIn(engine::GameObject& element);
// A big button with a localised caption.
engine::ui::Button& textButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                               engine::Colour colour, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position);

// The control in the card's top right corner that closes its panel.
void addClose(engine::GameObject& content);
// A number of apples, the apple and the figure side by side in the middle of a row `top` down
// from the parent's top; hands back the figure's label, named `labelName`.
engine::ui::Text& appleFigure(engine::GameObject& parent, const std::string& rowName, const std::string& labelName,
                              float top);

engine::GameObject& buildResultPanel(engine::GameObject& canvas, const layout::OutcomeWorld& world);
engine::GameObject& buildGameOver(engine::GameObject& canvas, const layout::OutcomeWorld& world);
engine::GameObject& buildContinueOffer(engine::GameObject& canvas);

}  // namespace outcome
