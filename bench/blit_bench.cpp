// What the affine blitter costs for the play field's largest sprite: a 544 x 544 disc (opaque
// inside, clear around it, as the target's raster is) turned as the target turns, plain and
// faded by its tint (the hit flash), on one thread into a 1080 x 1920 window's pixels. The
// floor is the same raster drawn upright at its own size, which is a copy of its rows.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/render/AffineBlit.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TexelHull.h"

namespace {

using engine::Affine2;
using engine::SurfacePtr;

constexpr int kSide = 544;

SurfacePtr disc() {
  SurfacePtr raster(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
      const bool inside = dx * dx + dy * dy < kSide * kSide / 4.0f;
      static_cast<Uint32*>(raster->pixels)[y * raster->pitch / 4 + x] =
          inside ? 0xff000000u | static_cast<Uint32>((x * 7) & 0xff) << 16 | static_cast<Uint32>(y & 0xff) : 0;
    }
  engine::premultiply(*raster);
  return raster;
}

void blit(benchmark::State& state, float degrees, SDL_Color tint, bool outlined = false) {
  SurfacePtr raster = disc();
  const engine::TexelHull hull = engine::TexelHull::of(*raster);
  SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(window.get(), nullptr, 0xff141726);
  const float turn = degrees * engine::kDegreesToRadians;
  const float side = static_cast<float>(kSide);
  const Affine2 placed{side * std::cos(turn), side * std::sin(turn), side * std::sin(turn), -side * std::cos(turn), 540,
                       700};
  for (auto _ : state) {
    engine::blitAffine(*raster, false, *window, placed, tint, {0, 0, 1080, 1920}, nullptr, outlined ? &hull : nullptr);
    benchmark::DoNotOptimize(window->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void BM_BlitUprightFloor(benchmark::State& state) {
  SurfacePtr raster(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(raster.get(), nullptr, 0xff336699);
  SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
  const Affine2 placed{static_cast<float>(kSide), 0, 0, -static_cast<float>(kSide), 540, 700};
  for (auto _ : state) {
    engine::blitAffine(*raster, true, *window, placed, {255, 255, 255, 255}, {0, 0, 1080, 1920});
    benchmark::DoNotOptimize(window->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_BlitUprightFloor)->Unit(benchmark::kMicrosecond);

void BM_BlitTurnedDisc(benchmark::State& state) { blit(state, 36, {255, 255, 255, 255}); }
BENCHMARK(BM_BlitTurnedDisc)->Unit(benchmark::kMicrosecond);

void BM_BlitTurnedDiscFaded(benchmark::State& state) { blit(state, 36, {255, 255, 255, 37}); }
BENCHMARK(BM_BlitTurnedDiscFaded)->Unit(benchmark::kMicrosecond);

// The same two with the disc's outline (see TexelHull.h): its clear corners left out.
void BM_BlitTurnedDiscOutlined(benchmark::State& state) { blit(state, 36, {255, 255, 255, 255}, true); }
BENCHMARK(BM_BlitTurnedDiscOutlined)->Unit(benchmark::kMicrosecond);

void BM_BlitTurnedDiscFadedOutlined(benchmark::State& state) { blit(state, 36, {255, 255, 255, 37}, true); }
BENCHMARK(BM_BlitTurnedDiscFadedOutlined)->Unit(benchmark::kMicrosecond);

void BM_BlitUprightDisc(benchmark::State& state) { blit(state, 0, {255, 255, 255, 255}); }
BENCHMARK(BM_BlitUprightDisc)->Unit(benchmark::kMicrosecond);

}  // namespace
