// What a frame of play costs to draw on the software renderer at the full 1080 x 1920: the
// background, a turning target with stuck knives and apples, flying chips and two particle
// bursts, 150 sprites in all, under a canvas of 80 UI elements (panels, icons and labels).
// Drawing stays within 8 ms of the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Layout.h"
#include "support/Harness.h"
#include "support/OffscreenRenderer.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;
using engine::Vec3;

constexpr int kSprites = 150;
constexpr int kUiElements = 80;
constexpr Vec3 kTargetCentre{0, 1.04f, 0};  // where the background's glow is
constexpr float kTargetSize = 3.4f;

SpriteRenderer& sprite(Scene& scene, const std::string& name, float height, Vec3 position, float degrees,
                       GameObject* parent = nullptr) {
  GameObject& object = scene.create(name, parent);
  object.transform.localPosition = position;
  object.transform.localEulerAngles.z = degrees;
  auto& renderer = object.addComponent<SpriteRenderer>(name);
  renderer.size = {0, height};
  return renderer;
}

// Around the rim of a target of unit size, at `degrees` from +x, this far from its centre.
Vec3 onRim(float degrees, float distance) {
  float radians = degrees * engine::kDegreesToRadians;
  return {std::cos(radians) * distance, std::sin(radians) * distance, 0};
}

void playfield(Scene& scene) {
  int made = 0;
  sprite(scene, "Background", 10, {}, 0).sortingOrder = -10;
  ++made;
  SpriteRenderer& target = sprite(scene, "Target_1", 1, kTargetCentre, 0);
  target.sortingOrder = 1;
  ++made;
  GameObject& disc = target.gameObject();
  // Scaled, so that what sticks in it is placed in its units: the disc is 1 across.
  disc.transform.localScale = {kTargetSize, kTargetSize, 1};
  const float rim = 250.0f / 512.0f;
  for (int i = 0; i < 12; ++i, ++made) {
    float degrees = 360.0f * static_cast<float>(i) / 12.0f + 10;
    sprite(scene, "Knife_13", 1.6f / kTargetSize, onRim(degrees, rim + 0.2f), degrees + 90, &disc);
  }
  for (int i = 0; i < 6; ++i, ++made) {
    float degrees = 60.0f * static_cast<float>(i) + 40;
    sprite(scene, "Apple", 0.55f / kTargetSize, onRim(degrees, rim + 0.07f), degrees - 90, &disc).sortingOrder = 2;
  }
  sprite(scene, "Knife_13", 1.6f, {0, -3, 0}, 0).sortingOrder = 3;
  ++made;
  for (int i = 0; i < 10; ++i, ++made)
    sprite(scene, i < 6 ? "KnifeIcon" : "KnifeIconEmpty", 0.45f, {-2.4f, -4.4f + 0.5f * static_cast<float>(i), 0}, 0)
        .sortingOrder = 5;
  const char* debris[] = {"WoodChip", "Target_1_Piece_1", "Spark", "Star", "Confetti"};
  const float heights[] = {0.25f, 0.9f, 0.4f, 0.45f, 0.2f};
  for (int i = 0; made < kSprites; ++i, ++made) {
    int kind = i % 5;
    Vec3 at{engine::Random::range(-2.6f, 2.6f), engine::Random::range(-4.6f, 4.6f), 0};
    sprite(scene, debris[kind], heights[kind], at, engine::Random::range(0.0f, 360.0f)).sortingOrder = 4;
  }

  const char* bursts[] = {"Circle", "WoodChip"};
  for (int i = 0; i < 2; ++i) {
    GameObject& effect = scene.create("burst");
    effect.transform.localPosition = {0, kTargetCentre.y - kTargetSize / 2, 0};
    auto& particles = effect.addComponent<engine::ParticleSystem>();
    particles.sprite = bursts[i];
    particles.count = 40;
    particles.lifetime = {100, 100};  // still in flight for the whole measurement
    particles.speed = {0.5f, 2};
    particles.startSize = 0.2f;
    particles.endSize = 0.2f;
    particles.sortingOrder = 6;
  }
}

// A HUD and a half-covering panel: rows of rounded plates with an icon and a number each.
void canvas(Scene& scene) {
  GameObject& root = engine::ui::createCanvas(scene);
  for (int i = 0; i < kUiElements / 4; ++i) {
    GameObject& plate = engine::ui::create(root, "Plate" + std::to_string(i));
    float column = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
    engine::ui::place(plate, engine::ui::kTopLeft, {240, 110}, {30 + 260 * column, 40 + 130 * row});
    engine::ui::addImage(plate, engine::Colour::rgb(0x23, 0x28, 0x42, 0xe0), 30);
    GameObject& icon = engine::ui::create(plate, "Icon");
    engine::ui::place(icon, engine::ui::kLeft, {80, 80}, {10, 0});
    engine::ui::addSprite(icon, i % 2 ? "Icon_Apple" : "Star");
    GameObject& label = engine::ui::create(plate, "Label");
    engine::ui::place(label, engine::ui::kRight, {140, 90}, {-10, 0});
    engine::ui::addText(label, std::to_string(100 + i * 7), 52);
    GameObject& caption = engine::ui::create(plate, "Caption");
    engine::ui::place(caption, engine::ui::kBottom, {220, 30}, {0, -4});
    engine::ui::addText(caption, "Level " + std::to_string(i + 1), 24);
  }
}

void BM_RenderPlayFrame(benchmark::State& state) {
  testing_support::OffscreenRenderer offscreen(1080, 1920);
  offscreen.renderer().setOverlay(engine::ui::drawCanvas);
  testing_support::Harness harness({[](Scene& scene) {
    playfield(scene);
    canvas(scene);
  }});
  harness.frames(30);  // the bursts spread out
  GameObject& target = *harness.scene().find("Target_1");
  engine::Renderer& renderer = offscreen.renderer();
  renderer.draw(harness.scene());  // rasterises every sprite once, outside the measurement
  for (auto _ : state) {
    target.rotate(1.5f);
    renderer.draw(harness.scene());
    // SDL draws its queue of commands here.
    SDL_RenderFlush(renderer.sdlRenderer());
  }
  state.counters["sprites"] = kSprites;
  state.counters["ui_elements"] = kUiElements;
}
// Wall time: the software drawing runs on a few threads.
BENCHMARK(BM_RenderPlayFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
