// What the play screen shows a player at a glance: knife icons wide enough to count, used slots
// that read as such, and the first hint of a fresh game.
#include "support/FlowSteps.h"
#include "engine/ui/CanvasDrawing.h"
#include "support/OffscreenRenderer.h"

using testing_support::Pixel;

namespace {

const char* kHint = "Canvas/Hud/ThrowHint/Hint";

// The drawn width, in canvas units, of what is brighter than `brightness` in a slot of the icon
// row, and the brightest channel found there.
struct SlotLook {
  float width = 0;
  int brightest = 0;
};

SlotLook lookOfSlot(const testing_support::Picture& picture, engine::GameObject& slot, int brightness) {
  const engine::ui::Rect rect = engine::ui::canvasRect(slot);
  SlotLook look;
  int columns = 0;
  for (float x = rect.x - 10; x < rect.x + rect.width + 10; x += 2) {
    bool bright = false;
    for (float y = rect.y; y < rect.y + rect.height; y += 2) {
      const Pixel pixel = picture.atCanvas({x, y});
      const int level = std::min({pixel.r, pixel.g, pixel.b});
      look.brightest = std::max(look.brightest, level);
      bright = bright || level > brightness;
    }
    columns += bright;
  }
  look.width = 2.0f * static_cast<float>(columns);
  return look;
}

}  // namespace

TEST(Hud, KnifeIconsAreDrawnWideAndUsedSlotsReadAsOutlines) {
  PlaySession game;
  game.harness().seconds(3.2f);
  game.play();
  testing_support::OffscreenRenderer offscreen;  // 540 x 960, the default window
  offscreen.renderer().setOverlay(engine::ui::drawCanvas);
  const testing_support::Picture picture = offscreen.draw(game.scene());
  const int inHand = game.manager().KnifeNum;  // the slot whose front went with the knife in hand
  ASSERT_GT(inHand, 0);

  const SlotLook waiting = lookOfSlot(picture, *game.manager().KnifeImage[0], 200);
  EXPECT_GE(waiting.width, 28.0f) << "a knife still to throw";
  const SlotLook used = lookOfSlot(picture, *game.manager().KnifeImageBack[static_cast<size_t>(inHand)], 120);
  EXPECT_GE(used.width, 28.0f) << "a used slot's outline";
  EXPECT_LT(used.brightest, waiting.brightest) << "a used slot is dimmer than a waiting knife";
}

TEST(Hud, AFreshGameSaysTapToThrowUntilTheFirstThrow) {
  PlaySession game;
  game.harness().seconds(3.2f);
  EXPECT_FALSE(game.object(kHint)->activeInHierarchy()) << "not on the home screen";
  game.play();
  ASSERT_TRUE(game.object(kHint)->activeInHierarchy());
  EXPECT_EQ(textOf(game, kHint), "Tap to throw");
  game.tap();
  game.harness().frames(1);
  EXPECT_FALSE(game.object(kHint)->activeInHierarchy());
  throwWholePhase(game);
  game.harness().seconds(1.3f);
  EXPECT_EQ(calculation::Phase, 1);
  game.harness().frames(2);
  EXPECT_FALSE(game.object(kHint)->activeInHierarchy()) << "the next phase needs no hint";
}

TEST(Hud, APlayerPastTheFirstStageGetsNoHint) {
  PlaySession game;
  engine::Prefs::setInt("Stage", 2);
  game.harness().seconds(3.2f);
  calculation::Stage = 1;  // replaying stage 1 from the stage select
  game.play();
  EXPECT_FALSE(game.object(kHint)->activeInHierarchy());
}
