/*
 * Records draw calls into a DrawList and checks what it keeps, which step covers the canvas, how
 * far two lists agree, and that replaying a list paints the same pixels as drawing at once. While
 * a Recording is alive, DrawList::geometry and DrawList::copy add steps to its list; without one
 * they draw straight away. The clip and blend mode are set on the SDL renderer itself, which the
 * fixture shares between all recordings of a test, so each scene puts them back when it ends.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using engine::DrawList;

constexpr SDL_Rect kCanvas{10, 0, 100, 200};  // a canvas with bars on both sides
constexpr SDL_Color kOpaque{255, 255, 255, 255};

// SDL's software renderer on a plain surface of 120 x 200, with textures of its own.
class DrawListTest : public testing::Test {
 protected:
  DrawListTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 120, 200, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  // Textures belong to the renderer and the renderer draws into the surface, so they go in that
  // order; destroying the renderer first would free the textures before the loop reaches them.
  ~DrawListTest() override {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // Makes a 4 x 4 texture of one colour, given as alpha, red, green, blue. SDL copies the pixels,
  // so the surface can go at once; the fixture owns the texture until forget or the destructor
  // destroys it.
  SDL_Texture* texture(Uint32 argb) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, argb);
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, pixels);
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    textures_.push_back(made);
    return made;
  }
  void forget(SDL_Texture* texture) {
    // Taken off the list as well, or the destructor would destroy the texture a second time.
    std::erase(textures_, texture);
    SDL_DestroyTexture(texture);
  }

  // A quad from (left, top) to (right, bottom), its corners in the order the UI gives them.
  void quad(SDL_Texture* texture, float left, float top, float right, float bottom, SDL_Color colour = kOpaque,
            bool opaqueTexture = true) {
    const SDL_Vertex vertices[4] = {{{left, top}, colour, {0, 0}},
                                    {{right, top}, colour, {1, 0}},
                                    {{right, bottom}, colour, {1, 1}},
                                    {{left, bottom}, colour, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawList::geometry(renderer_, texture, vertices, 4, indices, 6, opaqueTexture);
  }
  // The pitch is in bytes, so it is divided by 4 to step in whole pixels: with a pitch of 480,
  // pixel (3, 2) is element 2 * 480 / 4 + 3 = 243. The alpha byte is masked off, so only colour is
  // compared.
  Uint32 pixel(int x, int y) const {
    return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0x00ffffff;
  }
  void clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }

  // Declared before the renderer because members are initialised in this order and the renderer is
  // made from the surface.
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> textures_;
};

TEST_F(DrawListTest, OnlyAnOpaqueUprightQuadOverTheWholeCanvasCoversIt) {
  SDL_Texture* red = texture(0xffff0000);
  struct Case {
    const char* what;
    float left, top, right, bottom;
    SDL_Color colour;
    bool opaqueTexture;
    bool covers;
  };
  const Case cases[] = {
      {"the canvas exactly", 10, 0, 110, 200, kOpaque, true, true},
      {"beyond the canvas", -5, -5, 130, 210, kOpaque, true, true},
      {"tinted but opaque", 10, 0, 110, 200, {40, 90, 200, 255}, true, true},
      {"a pixel short", 10, 0, 109, 200, kOpaque, true, false},
      {"see-through tint", 10, 0, 110, 200, {255, 255, 255, 254}, true, false},
      {"texture with see-through texels", 10, 0, 110, 200, kOpaque, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list;
    {
      DrawList::Recording recording(list, renderer_, kCanvas);
      // A small quad goes first, so that the covering one is step 1 and an index of 0 would show
      // as wrong.
      quad(red, 20, 20, 30, 30);
      quad(red, c.left, c.top, c.right, c.bottom, c.colour, c.opaqueTexture);
    }
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.lastCover().has_value(), c.covers);
    if (c.covers) {
      EXPECT_EQ(*list.lastCover(), 1u);
    }
  }

  // Turned by a few degrees, it no longer covers the corners.
  DrawList turned;
  {
    DrawList::Recording recording(turned, renderer_, kCanvas);
    const SDL_Vertex vertices[4] = {{{0, -10}, kOpaque, {0, 0}},
                                    {{130, 0}, kOpaque, {1, 0}},
                                    {{120, 210}, kOpaque, {1, 1}},
                                    {{-10, 200}, kOpaque, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawList::geometry(renderer_, red, vertices, 4, indices, 6, true);
  }
  EXPECT_FALSE(turned.lastCover());

  // Under a clip smaller than the canvas it paints only part of it.
  DrawList clipped;
  {
    DrawList::Recording recording(clipped, renderer_, kCanvas);
    // The clip spans x from 10 to 60 while the quad spans the whole canvas, so the step's corners
    // alone would wrongly make it a cover.
    const SDL_Rect half{10, 0, 50, 200};
    SDL_RenderSetClipRect(renderer_, &half);
    quad(red, 0, 0, 120, 200);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  EXPECT_FALSE(clipped.lastCover());
}

TEST_F(DrawListTest, WhatLiesOffItsClipIsLeftOutAndWhatTouchesItIsKept) {
  SDL_Texture* red = texture(0xffff0000);
  DrawList list;
  {
    DrawList::Recording recording(list, renderer_, kCanvas);
    SDL_RenderSetClipRect(renderer_, &kCanvas);
    quad(red, -40, 10, -5, 30);       // in the left bar
    quad(red, 115, 10, 160, 30);      // in the right bar
    quad(red, 20, 300, 40, 340);      // below the window
    quad(red, 5, 10, 10.5f, 30);      // half a pixel on the canvas
    // Its place is inside the clip, but with left equal to right it has no pixels to paint.
    quad(red, 20, 10, 20, 30);        // no width
    // Comparisons with NaN are false, so a test that only asks whether a quad lies outside the
    // clip would keep this one.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    quad(red, nan, 10, 40, 30);       // a corner that is not a number
    DrawList::copy(renderer_, red, {0, 0, 4, 4}, {200, 0, 4, 4});  // a copy off the clip
    DrawList::copy(renderer_, red, {0, 0, 4, 4}, {50, 50, 4, 4});
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // Of eight calls, the quad reaching half a pixel in and the copy at (50, 50) remain.
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list.reach(0, list.size(), {0, 0, 120, 200}).x, 10) << "the half pixel, within the clip";
}

TEST_F(DrawListTest, ARunIsTheSameOnlyWithTheSameTexturesPlacesAndClip) {
  SDL_Texture* red = texture(0xffff0000);
  SDL_Texture* blue = texture(0xff0000ff);
  auto record = [&](DrawList& list, auto draw) {
    DrawList::Recording recording(list, renderer_, kCanvas);
    SDL_RenderSetClipRect(renderer_, &kCanvas);
    draw();
    SDL_RenderSetClipRect(renderer_, nullptr);
  };
  DrawList first, again, moved, other;
  record(first, [&] {
    quad(red, 10, 0, 110, 200);
    quad(blue, 20, 20, 40, 40);
    quad(red, 50, 50, 60, 60);
  });
  record(again, [&] {
    quad(red, 10, 0, 110, 200);
    quad(blue, 20, 20, 40, 40);
    quad(red, 50, 50, 60, 60);
  });
  record(moved, [&] {
    quad(red, 10, 0, 110, 200);
    // Only the bottom edge differs, by half a pixel, which is enough to end the run after the
    // first step.
    quad(blue, 20, 20, 40, 40.5f);
    quad(red, 50, 50, 60, 60);
  });
  record(other, [&] {
    quad(red, 10, 0, 110, 200);
    quad(red, 20, 20, 40, 40);
  });
  EXPECT_EQ(first.sameRun(0, again, 0), 3u);
  EXPECT_EQ(first.sameRun(0, moved, 0), 1u);
  EXPECT_EQ(first.sameRun(0, other, 0), 1u);
  // The run may start partway: from step 1 in both lists, two equal steps are left.
  EXPECT_EQ(first.sameRun(1, again, 1), 2u);
  // The last step of one list is set against the first of the other; they differ at once, so the
  // run is 0.
  EXPECT_EQ(first.sameRun(2, again, 0), 0u);

  // A texture made anew holds other pixels, even where SDL puts it at the old one's address.
  forget(blue);
  SDL_Texture* remade = texture(0xff00ff00);
  DrawList after;
  record(after, [&] {
    quad(red, 10, 0, 110, 200);
    quad(remade, 20, 20, 40, 40);
  });
  EXPECT_EQ(first.sameRun(0, after, 0), 1u);
}

TEST_F(DrawListTest, DrawingItLaterPaintsWhatDrawingAtOnceDoes) {
  SDL_Texture* red = texture(0xffff0000);
  SDL_Texture* glass = texture(0x800000ff);
  // Run once directly and once under a recording, so both pictures come from the same calls.
  auto scene = [&] {
    SDL_RenderSetClipRect(renderer_, &kCanvas);
    quad(red, 0, 0, 120, 200);
    quad(glass, 30, 30, 90, 90, kOpaque, false);
    // A triangle without a texture blends by the renderer's draw blend mode, not by a texture's.
    // The mode is set back right after, so the list has to keep the one in force when the step was
    // recorded.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const SDL_Vertex triangle[3] = {{{40, 100}, {0, 255, 0, 128}, {}}, {{100, 100}, {0, 255, 0, 128}, {}},
                                    {{70, 160}, {0, 255, 0, 128}, {}}};
    const int indices[3] = {0, 1, 2};
    DrawList::geometry(renderer_, nullptr, triangle, 3, indices, 3);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    DrawList::copy(renderer_, glass, {0, 0, 4, 4}, {100, 180, 4, 4});
    SDL_RenderSetClipRect(renderer_, nullptr);
  };
  clear();
  scene();  // no recording: straight to SDL
  // SDL may queue draw calls, and pixel() reads the surface's memory directly, so the queue is
  // flushed before any pixel is read.
  SDL_RenderFlush(renderer_);
  std::vector<Uint32> direct;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 120; ++x) direct.push_back(pixel(x, y));

  DrawList list;
  clear();
  SDL_RenderFlush(renderer_);
  {
    DrawList::Recording recording(list, renderer_, kCanvas);
    scene();
  }
  SDL_RenderFlush(renderer_);
  // Both the red quad and the glass one reach this pixel, so it would not be black had anything
  // been drawn.
  EXPECT_EQ(pixel(60, 60), 0u) << "nothing is drawn while it records";
  // A clip and a blend mode unlike any the scene uses: if draw() took the renderer's current state
  // instead of the recorded one, the picture would differ.
  const SDL_Rect someClip{0, 0, 5, 5};
  SDL_RenderSetClipRect(renderer_, &someClip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
  list.draw(renderer_, 0, list.size());
  SDL_RenderFlush(renderer_);
  int differing = 0;
  // The direct picture was stored row by row, 120 pixels each, so (5, 2) is element 245.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 120; ++x) differing += pixel(x, y) == direct[static_cast<size_t>(y * 120 + x)] ? 0 : 1;
  EXPECT_EQ(differing, 0);
  // The renderer's own clip and blend mode are as they were.
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  EXPECT_EQ(clip.w, 5);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
}

}  // namespace
