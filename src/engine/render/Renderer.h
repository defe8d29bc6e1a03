#pragma once
// Draws a frame into the window: the letterbox bars and the canvas, the world's sprites and
// particles by sorting order, then the overlay (the UI) on top. Presenting is the window's.
// A recorded overlay is drawn less: what an opaque full-canvas command of it hides (the world,
// the overlay before it) is left out, and from there on an unchanged start of it comes from a
// CanvasLayer; the picture is the same as drawing it all.
// Where the world and the overlay are drawn into the window's own pixels (SDL's software
// renderer), those pixels keep the last frame, and a frame draws only what changed: each step of
// it (the world's background and quads, the overlay's commands) is compared with the last
// frame's (see FrameRecord), and only the pixels of steps that differ are drawn again, under
// their clip. A new window surface or size, or the window's exposure, restoration or showing,
// draws everything.
#include <SDL2/SDL.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasViewport.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldPainter.h"

namespace engine {

class Scene;
class WorldDrawable;

class Renderer {
 public:
  // Drawn after the world, clipped to the canvas, with the viewport of the frame.
  using Overlay = std::function<void(SDL_Renderer*, const CanvasViewport&, Scene&)>;
  enum class OverlayDrawing {
    Direct,    // it draws with SDL as it likes
    Recorded,  // it draws only through DrawList (as the UI does), so it is recorded first
  };

  static constexpr Colour kCanvasColour = Colour::rgb(0x14, 0x17, 0x26);
  static constexpr Colour kBarColour = Colour::rgb(0x0c, 0x0e, 0x18);

  // Draws with `renderer` (owned by the window) and sprites from `spritesFolder`.
  Renderer(SDL_Renderer* renderer, std::filesystem::path spritesFolder, WorldDrawing drawing = WorldDrawing::Fastest);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void setOverlay(Overlay overlay, OverlayDrawing drawing = OverlayDrawing::Direct) {
    overlay_ = std::move(overlay);
    overlayDrawing_ = drawing;
  }

  // One frame of the scene, left in the renderer for presenting or reading back.
  void draw(Scene& scene);
  // Draws the scene and writes the frame to a PNG; false, with an error line, when it cannot.
  bool saveScreenshot(Scene& scene, const std::string& file);
  // The areas of the window the last frame changed, for presenting only them; null when it was
  // drawn whole (and all of it is to be presented).
  const std::vector<SDL_Rect>* changedAreas() const;
  // The next frame is drawn whole (the screen lost the window's pixels). The window's own events
  // that say so do this by themselves.
  void redrawAll() { redrawAll_ = true; }

  // Where the canvas sits in the renderer's output, as of the last frame drawn.
  const CanvasViewport& viewport() const { return viewport_; }
  SpriteLibrary& sprites() { return sprites_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  const CanvasLayer& layer() const { return layer_; }

 private:
  struct Queued {
    int order;
    int sequence;  // hierarchy order, which breaks ties
    const WorldDrawable* drawable;
  };

  // The window's pixels the last frame was drawn into, and their size (null when that frame
  // was not tracked): a frame draws only its changes into the very same pixels.
  struct KeptPixels {
    SDL_Surface* pixels = nullptr;
    int width = 0, height = 0;
  };

  static int SDLCALL hearWindow(void* self, SDL_Event* event);
  void collect(Scene& scene);
  // Starts the world's frame and hands it every drawable; the painter's end() draws it.
  void beginWorld(Scene& scene, const SDL_Rect& canvas);
  SDL_Surface* trackedPixels() const;
  // The frame with a recorded overlay: all of it, or (`redrawsChanges`) only what changed since
  // the last frame drawn into `tracked`.
  void drawRecorded(Scene& scene, const SDL_Rect& canvas, SDL_Surface* tracked, bool redrawsChanges);

  SDL_Renderer* renderer_;
  SpriteLibrary sprites_;
  WorldPainter painter_;
  Overlay overlay_;
  OverlayDrawing overlayDrawing_ = OverlayDrawing::Direct;
  DrawList recorded_;
  CanvasLayer layer_;
  CanvasViewport viewport_;
  std::vector<Queued> queue_;
  KeptPixels kept_;           // what the last frame was drawn into
  FrameRecord frames_[2];     // the last frame's steps, and this one's as they are compared
  DamageRegion damage_;       // what this frame drew, when not all of it
  std::vector<SDL_Rect> earlierOverlay_;  // what the last frame's overlay may have drawn
  bool drawnWhole_ = true;
  std::atomic<bool> redrawAll_ = false;
};

}  // namespace engine
