// Where the game draws into the window's own pixels, a frame draws only the areas that changed
// since the last one and leaves the rest as it was. Frame after frame of real play and of the
// screens changing, every frame must be the very picture that drawing all of it makes.
#include <gtest/gtest.h>

#include <string>

#include "PanelTour.h"
#include "engine/ui/CanvasDrawing.h"
#include "support/OffscreenRenderer.h"

namespace {

using testing_support::Picture;

// The game's drawing into one offscreen window. Each frame is drawn as the game draws it (only
// what changed), read back, then drawn whole over it and read back again: the two must match.
// A frame drawn whole leaves the same pixels as the changes made, so the next frame starts
// from what its own changes would have left.
class ChangedAreas : public testing::Test {
 protected:
  ChangedAreas() : screen_(540, 960) {
    screen_.renderer().setOverlay(engine::ui::drawCanvas, engine::Renderer::OverlayDrawing::Recorded);
  }

  // How many pixels of this frame, drawn from its changes, differ from drawing all of it.
  int drawFrame(engine::Scene& scene) {
    Picture changes = screen_.draw(scene);
    const std::vector<SDL_Rect>* areas = screen_.renderer().changedAreas();
    if (areas && areaOf(*areas) < canvasArea()) ++framesOfChanges_;
    screen_.renderer().redrawAll();
    Picture whole = screen_.draw(scene);
    return changes.differingPixels(whole);
  }
  void drawFrames(PlaySession& game, int count, const std::string& what) {
    for (int frame = 0; frame < count; ++frame) {
      ASSERT_EQ(drawFrame(game.scene()), 0) << what << ", frame " << frame;
      game.harness().frames(1);
    }
  }

  static long long areaOf(const std::vector<SDL_Rect>& areas) {
    long long area = 0;
    for (const SDL_Rect& rect : areas) area += static_cast<long long>(rect.w) * rect.h;
    return area;
  }
  long long canvasArea() {
    const engine::CanvasViewport& viewport = screen_.renderer().viewport();
    return static_cast<long long>(engine::CanvasViewport::kCanvasWidth * viewport.scale) *
           static_cast<long long>(engine::CanvasViewport::kCanvasHeight * viewport.scale);
  }
  // What a screen that lost the window's pixels leaves in them.
  void spoilWindowPixels() {
    SDL_Surface* pixels = SDL_GetWindowSurface(screen_.window().window());
    ASSERT_NE(pixels, nullptr);
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 255, 0, 255));
  }
  void tellWindow(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    event.window.windowID = SDL_GetWindowID(screen_.window().window());
    SDL_PushEvent(&event);
    SDL_FlushEvent(SDL_WINDOWEVENT);
  }

  testing_support::OffscreenRenderer screen_;
  int framesOfChanges_ = 0;
};

TEST_F(ChangedAreas, PlayFrameByFrameLooksAsWhenAllOfItIsDrawn) {
  PlaySession game;
  tour::startAs(game, 0);
  tour::waitForLoading(game);
  ASSERT_NO_FATAL_FAILURE(drawFrames(game, 20, "home"));
  game.play();
  // Throws every quarter of a second: knives fly, stick and break, apples burst, stages end,
  // and sooner or later a knife hits a knife and the continue offer opens over the play field.
  for (int throwing = 0; throwing < 24; ++throwing) {
    game.tap();
    ASSERT_NO_FATAL_FAILURE(drawFrames(game, 15, "play, throw " + std::to_string(throwing)));
  }
  EXPECT_GT(framesOfChanges_, 250) << "frames of play are drawn from their changes";
}

TEST_F(ChangedAreas, PanelsLanguagesAndWindowSizesLookAsWhenAllOfItIsDrawn) {
  PlaySession game;
  tour::startAs(game, 0);
  tour::waitForLoading(game);
  ASSERT_NO_FATAL_FAILURE(drawFrames(game, 5, "home"));
  // A panel pops in over the home screen, and another over it.
  pressAt(game, "Canvas/MenuPanel/Settings");
  ASSERT_NO_FATAL_FAILURE(drawFrames(game, 40, "settings opening"));
  tour::startAs(game, 0);
  tour::waitForLoading(game);
  pressAt(game, "Canvas/MenuPanel/Shop");
  ASSERT_NO_FATAL_FAILURE(drawFrames(game, 40, "shop opening"));
  // Every caption changes with the language.
  tour::startAs(game, 4);
  ASSERT_NO_FATAL_FAILURE(drawFrames(game, 20, "home in Japanese"));
  // Bars beside the canvas, then above and below it.
  screen_.resize(700, 960);
  ASSERT_NO_FATAL_FAILURE(drawFrames(game, 10, "wider window"));
  screen_.resize(540, 1100);
  ASSERT_NO_FATAL_FAILURE(drawFrames(game, 10, "taller window"));
  EXPECT_GT(framesOfChanges_, 100);
}

TEST_F(ChangedAreas, AWindowThatLostItsPixelsIsDrawnWhole) {
  PlaySession game;
  tour::startAs(game, 0);
  tour::waitForLoading(game);
  ASSERT_NO_FATAL_FAILURE(drawFrames(game, 3, "home"));
  // Without word of it, only the changes are drawn over the lost pixels.
  spoilWindowPixels();
  EXPECT_GT(drawFrame(game.scene()), 0) << "the frame after lost pixels was drawn whole anyway";
  for (Uint8 windowEvent : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
    spoilWindowPixels();
    tellWindow(windowEvent);
    game.harness().frames(1);
    EXPECT_EQ(drawFrame(game.scene()), 0) << "window event " << int{windowEvent};
  }
}

}  // namespace
