// The engine core's hot paths: a scene reload, a frame with many pending named calls, and a
// frame update over many objects.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

namespace {

class Spinner : public engine::Behaviour<Spinner> {
 public:
  // Registers tick under the string that spinner.invoke passes below; the two spellings have to
  // stay the same for the named call to find its method.
  Spinner() { invokable("Tick", &Spinner::tick); }
  void update() override { gameObject().rotate(0.5f); }
  void tick() { ++ticks; }
  int ticks = 0;
};

// 600 objects in nested groups, 300 of them with a component.
void sixHundredObjects(engine::Scene& scene) {
  // Each group is one parent and nine children, so 60 x 10 = 600 objects.
  for (int group = 0; group < 60; ++group) {
    engine::GameObject& parent = scene.create("Group" + std::to_string(group));
    for (int child = 0; child < 9; ++child) {
      engine::GameObject& object = scene.create("Item" + std::to_string(child), &parent);
      // Indices 0, 2, 4, 6, 7 and 8 pass, so six of the nine children carry a Spinner, 360 in all;
      // the parents carry none.
      if (child % 2 == 0 || child == 7) object.addComponent<Spinner>();
    }
  }
}

void BM_SceneReload600Objects(benchmark::State& state) {
  testing_support::Harness harness({sixHundredObjects});
  for (auto _ : state) {
    harness.scene().loadNow();
    benchmark::DoNotOptimize(harness.scene().objectCount());
  }
}
BENCHMARK(BM_SceneReload600Objects)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000PendingCalls(benchmark::State& state) {
  testing_support::Harness harness({[](engine::Scene& scene) {
    engine::GameObject& holder = scene.create("Holder");
    auto& spinner = holder.addComponent<Spinner>();
    // The delays run from 1000 to 1999, a different one for each call, so the queue is full when
    // timing begins and its due times are spread out.
    for (int i = 0; i < 1000; ++i) spinner.invoke("Tick", 1000.0f + static_cast<float>(i));
  }});
  for (auto _ : state) harness.frames(1);
}
BENCHMARK(BM_FrameWith1000PendingCalls)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdate400Objects(benchmark::State& state) {
  testing_support::Harness harness({[](engine::Scene& scene) {
    for (int i = 0; i < 400; ++i) scene.create("Spinner" + std::to_string(i)).addComponent<Spinner>();
  }});
  // One whole frame runs untimed, so work done only on the first frame stays out of the figure.
  // The loop then times the scene's update alone.
  harness.frames(1);
  for (auto _ : state) harness.scene().update();
}
BENCHMARK(BM_FrameUpdate400Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
