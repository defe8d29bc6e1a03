#pragma once
// Filled shapes and textured quads as SDL geometry (through the frame's DrawList while one
// records), so that turned and scaled elements draw as they are. Plain shapes get a one-pixel soft edge instead of jagged steps.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Colour.h"
#include "engine/ui/DrawContext.h"

namespace engine::ui {

// Channel by channel: a tint applied to a colour.
constexpr Colour multiply(Colour colour, Colour tint) {
  return {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a * tint.a};
}

// The colour in SDL's bytes.
SDL_Color toSdl(Colour colour);
// The corner radius that a rect of these proportions can have: half its shorter side at most,
// 0 for a radius that is not a number.
float fittedCornerRadius(const Rect& rect, float cornerRadius);
// A convex polygon given by its corners in window pixels, in either winding.
void fillConvex(SDL_Renderer* renderer, const std::vector<Vec2>& windowCorners, Colour colour);
// The context's rect with rounded corners (radius in canvas units; 0 for square corners).
void fillRoundedRect(const DrawContext& context, float cornerRadius, Colour colour);
// The whole texture stretched over four window points: top left, top right, bottom right,
// bottom left. The colour tints it. `opaqueTexture`: no texel of it lets anything through.
void drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const Vec2 (&windowCorners)[4], Colour colour,
                 bool opaqueTexture = false);
// Whether drawRaster blits for the element of `context`: it is turned or scaled, and the window's
// pixels can be drawn into. SDL's software triangles cost several times as much as the game's own
// blitter; an element at rest is left to SDL, so that it looks as it always has.
bool blitsRaster(const DrawContext& context);
// The same for a raster whose pixels (premultiplied, see AffineBlit.h) are at hand, drawn for the
// element of `context`: through the game's blitter where blitsRaster says so, otherwise (and
// without pixels) as drawTexture.
void drawRaster(const DrawContext& context, SDL_Texture* texture, const SDL_Surface* pixels, bool opaque,
                const Vec2 (&windowCorners)[4], Colour colour);

}  // namespace engine::ui
