#pragma once
// How an Image looks: a (rounded) rectangle of its colour, or its sprite tinted by the colour.
#include "engine/core/Colour.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Image.h"

namespace engine::ui {

// `tint` multiplies the image's colour (a disabled button's dimming). Sprites come from the
// renderer's sprite library; headless runs have none and draw no sprites.
void drawImage(const Image& image, const DrawContext& context, Colour tint);

}  // namespace engine::ui
