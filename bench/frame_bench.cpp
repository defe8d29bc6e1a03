// The game's frames: how many allocations a frame makes (a counting operator new, see
// CountingAllocator.h), and the bot playing stages 1 to 100 headless beside an empty frame loop
// of as many frames, its floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <unistd.h>

#include "CountingAllocator.h"
#include "autoplay/AutoPlayer.h"
#include "gameplay/Manager.h"
#include "layout/GameLayout.h"
#include "screens/UIManager.h"
#include "support/Harness.h"

namespace {

using Clock = std::chrono::steady_clock;

// Processor time of this thread: what a busy machine leaves out of the figure, and what waits
// on the disk (progress saves) do not add to it.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Spent {
  double wall = 0, processor = 0;
};

template <class Work>
Spent measure(Work&& work) {
  const auto wallBegun = Clock::now();
  const double processorBegun = threadSeconds();
  work();
  return {std::chrono::duration<double>(Clock::now() - wallBegun).count(), threadSeconds() - processorBegun};
}

// Warms up (lists and queues reach their size), then counts the allocations of each frame.
void countFrames(benchmark::State& state, testing_support::Harness& harness) {
  harness.frames(30);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench_support::allocationsSoFar();
    harness.frames(1);
    allocations += bench_support::allocationsSoFar() - before;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The home screen after start, its animations running.
void BM_AllocationsPerFrameHome(benchmark::State& state) {
  testing_support::Harness harness(tarvelo::gameDefinition());
  countFrames(state, harness);
}
BENCHMARK(BM_AllocationsPerFrameHome)->Unit(benchmark::kMicrosecond);

// Play with the target turning and a knife waiting to be thrown.
void BM_AllocationsPerFrameOfPlay(benchmark::State& state) {
  testing_support::Harness harness(tarvelo::gameDefinition());
  harness.frames(1);
  UIManager::Instance->OnClickPlay();
  harness.seconds(0.5f);
  countFrames(state, harness);
}
BENCHMARK(BM_AllocationsPerFrameOfPlay)->Unit(benchmark::kMicrosecond);

// The frames of one throw until the knife has struck: a knife is made for the next one.
void BM_AllocationsPerThrow(benchmark::State& state) {
  testing_support::Harness harness(tarvelo::gameDefinition());
  harness.frames(1);
  UIManager::Instance->OnClickPlay();
  harness.seconds(0.5f);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench_support::allocationsSoFar();
    if (Manager::Instance) Manager::Instance->OnTap();
    harness.frames(20);
    allocations += bench_support::allocationsSoFar() - before;
  }
  state.counters["allocs_per_throw"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AllocationsPerThrow)->Unit(benchmark::kMicrosecond);

// The bot prints a line a stage; the benchmark's own report stays readable without them.
class QuietStdout {
 public:
  QuietStdout() : saved_(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    if (!std::freopen("/dev/null", "w", stdout)) throw std::runtime_error("cannot quiet stdout");
  }
  ~QuietStdout() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_;
};

constexpr int kStages = 100;
constexpr long kMostFrames = 1'000'000;  // a bot that is stuck ends the run

// Frames of the bot playing stages 1 to kStages from a fresh data folder; the time they took.
Spent playStages(long& frames) {
  engine::Game game = tarvelo::gameDefinition();
  const std::vector<std::string> arguments{"--autoplay", "--stages", std::to_string(kStages)};
  std::string error;
  for (std::size_t at = 0; at < arguments.size(); ++at)
    if (!game.options.read(arguments, at, error)) throw std::runtime_error("autoplay options: " + error);
  testing_support::Harness harness(std::move(game), 7);
  QuietStdout quiet;
  const Spent spent = measure([&] {
    for (frames = 0; frames < kMostFrames; ++frames) {
      AutoPlayer* bot = AutoPlayer::Instance.get();
      if (bot && bot->stagesCompleted() >= kStages) break;
      harness.frames(1);
    }
  });
  if (frames == kMostFrames) throw std::runtime_error("the bot did not finish its stages");
  return spent;
}

// The floor: the same number of frames of the application with nothing in its scene.
Spent emptyFrames(long frames) {
  testing_support::Harness harness({[](engine::Scene&) {}});
  return measure([&] {
    for (long frame = 0; frame < frames; ++frame) harness.frames(1);
  });
}

// The time is the wall clock's; cpu_s is the processor time of the frames alone.
void BM_AutoplayStages1To100(benchmark::State& state) {
  Spent play, floor;
  double playedFrames = 0;
  for (auto _ : state) {
    long frames = 0;
    const Spent spent = playStages(frames);
    state.SetIterationTime(spent.wall);
    play.wall += spent.wall;
    play.processor += spent.processor;
    floor.processor += emptyFrames(frames).processor;
    playedFrames += static_cast<double>(frames);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["frames"] = playedFrames / iterations;
  state.counters["cpu_s"] = play.processor / iterations;
  state.counters["cpu_us_per_frame"] = play.processor / playedFrames * 1e6;
  state.counters["floor_cpu_s"] = floor.processor / iterations;
  state.counters["floor_cpu_us_per_frame"] = floor.processor / playedFrames * 1e6;
}
BENCHMARK(BM_AutoplayStages1To100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

}  // namespace
