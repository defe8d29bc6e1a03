/*
 * Starts the engine headless on a data folder with a given seed, then advances it by frames of one
 * fixed length. Both constructors go through boot(), so a test that gets a Harness has a running
 * application. Keys and presses are only queued, and take effect once a frame is run.
 */
#include "support/Harness.h"

#include <cmath>
#include <stdexcept>

namespace testing_support {

// dataDir_ is initialised from ownFolder_, which therefore has to stay declared before it.
Harness::Harness(engine::Game game, std::uint64_t seed)
    : ownFolder_(std::make_unique<TempFolder>()), dataDir_(ownFolder_->path()) {
  boot(std::move(game), seed);
}

Harness::Harness(engine::Game game, const std::string& dataDir, std::uint64_t seed) : dataDir_(dataDir) {
  boot(std::move(game), seed);
}

Harness::~Harness() { stop(); }

void Harness::boot(engine::Game game, std::uint64_t seed) {
  engine::Options options;
  options.headless = true;
  options.dataDir = dataDir_;
  options.seed = seed;
  app_ = std::make_unique<engine::Application>(options, std::move(game));
  engine::Application::StartFailure failure;
  if (!app_->start(failure)) throw std::runtime_error("the application did not start: " + failure.message);
}

// Resetting an empty pointer does nothing, so the destructor may follow an explicit stop().
void Harness::stop() { app_.reset(); }

void Harness::frames(int count) {
  for (int i = 0; i < count; ++i) app_->frame(kFrameSeconds);
}

// Rounds up to whole frames: 0.5 s gives 30 and 0.51 s gives 31. The small subtraction keeps a
// float quotient just above 30 from adding a frame.
void Harness::seconds(float seconds) { frames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4f))); }

void Harness::pressKey(engine::Key key) { engine::Input::queueKey(key); }

void Harness::press(engine::Vec2 canvasPoint) { engine::Input::queuePointerPress(canvasPoint); }

}  // namespace testing_support
