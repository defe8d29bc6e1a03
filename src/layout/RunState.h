#pragma once
// The game's process-wide state (play counters, static flags and instances) and its launch
// values, restored at the start of every run of the program.

namespace tarvelo {

void resetRunState();

}  // namespace tarvelo
