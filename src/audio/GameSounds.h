#pragma once
// The recipes of the game's sound effects, synthesized once when they are first registered.

namespace GameSounds {

// Registers every effect with the running audio (again after a reload: unchanged recipes cost
// nothing). Without audio, nothing happens.
void registerAll();

}  // namespace GameSounds
