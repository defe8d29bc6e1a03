#pragma once
// The builders behind buildOutcomePanels, one per panel.
#include "engine/core/GameObject.h"
#include "layout/Screens.h"

namespace outcome {

// The card of a full-screen panel with a title, popping in each time it is shown.
engine::GameObject& card(engine::GameObject& canvas, const std::string& name, const std::string& title,
                         engine::Colour titleColour, engine::Vec2 size);
void addPopIn(engine::GameObject& element);
// A big labelled button, or a round icon button, whose handler reaches a component by handle.
engine::ui::Button& textButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                               engine::Colour colour, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position);

engine::GameObject& buildResultPanel(engine::GameObject& canvas, const screens::OutcomeWorld& world);
engine::GameObject& buildGameOver(engine::GameObject& canvas, const screens::OutcomeWorld& world);
engine::GameObject& buildContinueOffer(engine::GameObject& canvas);

}  // namespace outcome
