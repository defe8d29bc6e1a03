// The game's real scene: a reload, and a frame of play (frame updates and physics steps); and
// the content files read at start.
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "engine/core/Behaviour.h"
#include "gameplay/Manager.h"
#include "gameplay/TargetRotation.h"
#include "layout/GameContent.h"
#include "layout/GameLayout.h"
#include "screens/UIManager.h"
#include "support/Harness.h"
#include "support/ShippedAssets.h"

namespace {

void BM_GameSceneReload(benchmark::State& state) {
  testing_support::Harness harness(tarvelo::gameDefinition());
  harness.frames(1);
  const std::uint64_t before = bench_support::allocationsSoFar();
  for (auto _ : state) harness.scene().loadNow();
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench_support::allocationsSoFar() - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameSceneReload)->Unit(benchmark::kMicrosecond);

// The floor of a reload: as many bare objects, in the same tree, shown or hidden alike, each with
// as many components without hooks as the game's load makes.
class Bare : public engine::Behaviour<Bare> {};

struct MadeObject {
  int parent;  // index in the list, -1 for a root
  size_t components;
  bool shown;
};

void recordMade(const engine::GameObject& object, int parent, std::vector<MadeObject>& made) {
  // Content that waits is not made by a load, so the floor does not make it either (nor the
  // few components of the object that waits: counting them would make its content).
  const bool waits = object.contentDeferred();
  made.push_back({parent, waits ? 0 : object.components().size(), object.activeSelf()});
  const int self = static_cast<int>(made.size()) - 1;
  if (waits) return;
  for (size_t i = 0; i < object.childCount(); ++i) recordMade(object.child(i), self, made);
}

void BM_GameSceneReloadFloor(benchmark::State& state) {
  std::vector<MadeObject> made;
  {
    testing_support::Harness game(tarvelo::gameDefinition());
    game.frames(1);
    for (const auto& root : game.scene().roots()) recordMade(*root, -1, made);
  }
  testing_support::Harness harness({[&made](engine::Scene& scene) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(made.size());
    for (const MadeObject& object : made) {
      engine::GameObject& created = scene.create("Object", object.parent < 0 ? nullptr : objects[object.parent]);
      for (size_t i = 0; i < object.components; ++i) created.addComponent<Bare>();
      objects.push_back(&created);
    }
    for (size_t i = 0; i < made.size(); ++i) objects[i]->setActive(made[i].shown);
  }});
  harness.frames(1);
  for (auto _ : state) harness.scene().loadNow();
  state.counters["objects"] = static_cast<double>(made.size());
}
BENCHMARK(BM_GameSceneReloadFloor)->Unit(benchmark::kMicrosecond);

// Every content file read and checked, as a run does once at start.
void BM_ContentFilesRead(benchmark::State& state) {
  const std::filesystem::path assets = testing_support::shippedAssets();
  for (auto _ : state) benchmark::DoNotOptimize(tarvelo::readGameContent(assets));
}
BENCHMARK(BM_ContentFilesRead)->Unit(benchmark::kMicrosecond);

// A phase in play with a knife always in flight; each iteration is one 1/60 s frame.
void BM_GameFrameOfPlay(benchmark::State& state) {
  testing_support::Harness harness(tarvelo::gameDefinition());
  harness.frames(1);
  UIManager::Instance->OnClickPlay();
  harness.seconds(0.3f);
  for (auto& holder : TargetRotation::Instance->KnifeStable) holder->setActive(true);
  for (auto _ : state) {
    if (Manager::Instance) Manager::Instance->OnTap();
    harness.frames(1);
  }
}
BENCHMARK(BM_GameFrameOfPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
