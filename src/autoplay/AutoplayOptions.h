#pragma once
// The bot's command line options, --autoplay and --stages, and what a run chose with them.
#include <memory>

#include "engine/app/CommandLine.h"

namespace autoplay {

struct Request {
  bool autoplay = false;  // a bot plays through the game's own controls
  int stages = 0;         // with --autoplay: stages to play before exiting; 0 plays on
};

// Options that write what they read into `request`.
engine::GameOptions commandLineOptions(std::shared_ptr<Request> request);

}  // namespace autoplay
