#pragma once
// The game as the engine sees it: the layout of its one scene and the reset of its
// process-wide state at the start of a run.
#include "engine/app/Application.h"

namespace tarvelo {

engine::Game gameDefinition();

}  // namespace tarvelo
