#pragma once
// Drives a real application without a window: a temporary data folder, a fixed seed and a
// fixed frame time. Tests advance frames or seconds and inject keys and pointer presses.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "support/TempFolder.h"

namespace testing_support {

class Harness {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  explicit Harness(engine::Game game, std::uint64_t seed = 1);
  // A second run of the program on the same data folder (a restart).
  Harness(engine::Game game, const std::string& dataDir, std::uint64_t seed = 1);
  ~Harness();

  engine::Application& app() { return *app_; }
  engine::Scene& scene() { return app_->scene(); }
  const std::string& dataDir() const { return dataDir_; }

  void frames(int count);
  // Frames of kFrameSeconds until at least `seconds` of unscaled time have passed.
  void seconds(float seconds);
  void pressKey(engine::Key key);
  // A pointer press at canvas coordinates (1080 x 1920, origin top left) in the next frame.
  void press(engine::Vec2 canvasPoint);

  // Ends this run (as quitting the program does) so that a new Harness can reopen the folder.
  void stop();

 private:
  void boot(engine::Game game, std::uint64_t seed);

  std::unique_ptr<TempFolder> ownFolder_;
  std::string dataDir_;
  std::unique_ptr<engine::Application> app_;
};

}  // namespace testing_support
