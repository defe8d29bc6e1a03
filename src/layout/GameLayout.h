#pragma once
// The game as the engine sees it: the layout of its one scene, the reset of its process-wide
// state at the start of a run, where its assets are installed, how its window shows, its names
// and version, and its own command line options.
#include "engine/app/Application.h"

namespace tarvelo {

engine::Game gameDefinition();

}  // namespace tarvelo
