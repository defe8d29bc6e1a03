// The game's real scene: a reload, and a frame of play (frame updates and physics steps); and
// the content files read at start.
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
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
