// The game draws its UI recorded: what a full-screen panel hides is left out and an unchanged
// start of the panel comes from pixels kept from an earlier frame. Every panel of the tour, and
// the animated home screen frame by frame, must look exactly as when all of it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "PanelTour.h"
#include "engine/ui/CanvasDrawing.h"
#include "support/OffscreenRenderer.h"

namespace {

using engine::Renderer;
using testing_support::Picture;

// Draws the scene recorded (the layer kept from the frames before), then all of it directly.
int differenceFromDirect(testing_support::OffscreenRenderer& screen, engine::Scene& scene) {
  screen.renderer().setOverlay(engine::ui::drawCanvas, Renderer::OverlayDrawing::Recorded);
  Picture layered = screen.draw(scene);
  screen.renderer().setOverlay(engine::ui::drawCanvas, Renderer::OverlayDrawing::Direct);
  Picture direct = screen.draw(scene);
  return layered.differingPixels(direct);
}

TEST(LayeredDrawing, EveryPanelLooksAsWhenAllOfItIsDrawn) {
  testing_support::OffscreenRenderer screen(540, 960);
  int framesFromKeptPixels = 0;
  for (const tour::Panel& panel : tour::panelTour()) {
    PlaySession game;
    tour::startAs(game, 0);
    panel.open(game);
    // The second and third frames find the first one's pixels kept.
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(differenceFromDirect(screen, game.scene()), 0) << panel.name << ", frame " << frame;
      if (screen.renderer().layer().keptCommands() > 0) ++framesFromKeptPixels;
    }
  }
  EXPECT_GT(framesFromKeptPixels, 0) << "no panel was drawn from kept pixels";
}

TEST(LayeredDrawing, TheAnimatedHomeScreenLooksAsWhenAllOfItIsDrawnFrameByFrame) {
  // With letterbox bars beside the canvas.
  testing_support::OffscreenRenderer screen(600, 960);
  PlaySession game;
  tour::startAs(game, 0);
  game.harness().seconds(4);  // past the loading screen
  int framesFromKeptPixels = 0;
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_EQ(differenceFromDirect(screen, game.scene()), 0) << "frame " << frame;
    if (screen.renderer().layer().keptCommands() > 0) ++framesFromKeptPixels;
    game.harness().frames(1);
  }
  EXPECT_GT(framesFromKeptPixels, 0);
}

}  // namespace
