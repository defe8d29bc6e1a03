#pragma once
// The bot's command line options (--autoplay, --stages, --skill, --skip-after, --buy, --report)
// and what a run chose with them.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace autoplay {

struct Request {
  bool autoplay = false;        // a bot plays through the game's own controls
  int stages = 0;               // with --autoplay: stages to play before exiting; 0 plays on
  std::vector<double> skills;   // empty: the careful bot (skill 1); several run side by side
  int skipAfter = 0;            // pay the skip after this many lost attempts in a row; 0 never
  bool buy = false;             // buy the cheapest locked knife whenever the balance allows
  std::string reportFolder;     // empty: no report
};

// Options that write what they read into `request`.
engine::GameOptions commandLineOptions(std::shared_ptr<Request> request);

}  // namespace autoplay
