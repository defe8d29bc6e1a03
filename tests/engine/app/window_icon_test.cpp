/*
 * Loads icons through engine::windowIcon and checks both outcomes: a square surface of
 * kWindowIconPixels with an opaque centre, or an empty result and one log line with the path.
 */
#include "engine/app/WindowIcon.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Log.h"
#include "support/ShippedAssets.h"

TEST(WindowIcon, TheLogoIsDrawnSquareAtTheDesktopsSizeWithAnOpaqueMiddle) {
  engine::ui::SurfacePtr icon = engine::windowIcon(testing_support::shippedAssets() / "sprites" / "Logo.svg");
  ASSERT_TRUE(icon) << SDL_GetError();
  EXPECT_EQ(icon->w, engine::kWindowIconPixels);
  EXPECT_EQ(icon->h, engine::kWindowIconPixels);
  SDL_Color colour{};
  Uint32 pixel = 0;
  ASSERT_EQ(SDL_LockSurface(icon.get()), 0);
  // Rows are pitch bytes apart, which may exceed width times pixel size, so the middle row is
  // found by pitch and the middle pixel by BytesPerPixel.
  const auto* row = static_cast<const Uint8*>(icon->pixels) + icon->pitch * (icon->h / 2);
  std::memcpy(&pixel, row + icon->format->BytesPerPixel * (icon->w / 2), icon->format->BytesPerPixel);
  SDL_UnlockSurface(icon.get());
  SDL_GetRGBA(pixel, icon->format, &colour.r, &colour.g, &colour.b, &colour.a);
  EXPECT_EQ(colour.a, 255);
}

TEST(WindowIcon, AnUnreadableFileIsOneErrorLineNamingIt) {
  engine::Log::clearLines();
  EXPECT_FALSE(engine::windowIcon("/nonexistent/Logo.svg"));
  ASSERT_EQ(engine::Log::lines().size(), 1u);
  EXPECT_NE(engine::Log::lines()[0].text.find("/nonexistent/Logo.svg"), std::string::npos);
}
