#pragma once
// Helpers for layout code, so that building a screen reads top-down like the screen:
//
//   GameObject& canvas = ui::createCanvas(scene);
//   GameObject& panel = ui::create(canvas, "Pause");
//   ui::place(panel, ui::kCentre, {860, 760});
//   ui::addImage(panel, kPanelColour, 56);
//   Button& resume = ui::addButton(ui::create(panel, "Resume"), "Resume", kGreen);
//   ui::place(resume.gameObject(), ui::kBottom, {640, 150}, {0, -60});
//
// Positions follow the canvas: y points down (see RectTransform.h).
#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// Anchor points of the parent's rect, also used as the element's pivot by place().
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

// A root object with a Canvas: the 1080 x 1920 reference canvas.
GameObject& createCanvas(Scene& scene, std::string name = "Canvas");
// A UI object under `parent`; it covers the parent until placed.
GameObject& create(GameObject& parent, std::string name);

// A fixed-size element at one anchor of its parent, which is also its pivot: `position` moves
// its matching corner or edge from the parent's, so (kTopRight, {300, 120}, {-40, 40}) puts
// it 40 in from the right and 40 down from the top.
RectTransform& place(GameObject& element, Vec2 anchor, Vec2 size, Vec2 position = {});
// An element that covers its parent less the margins, and follows the parent's size.
RectTransform& stretch(GameObject& element, Margins margins = {});

Image& addImage(GameObject& element, Colour colour, float cornerRadius = 0);
// A sprite icon, keeping the sprite's proportions inside the rect.
Image& addSprite(GameObject& element, std::string sprite, Colour tint = {});
Text& addText(GameObject& element, std::string text, float fontSize, Colour colour = {},
              TextAlign align = TextAlign::Centre);
// A rounded button of `colour` with a bold white label on a child "Label" covering it.
Button& addButton(GameObject& element, std::string label, Colour colour, float fontSize = 56);
// A rounded drop-down of `colour`, its choice shown by a child "Label" (room left for the arrow).
Dropdown& addDropdown(GameObject& element, std::vector<std::string> entries, Colour colour, float fontSize = 48);

}  // namespace engine::ui
