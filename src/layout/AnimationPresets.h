#pragma once
// The numbers of the game's animations (pop-ins, shakes, pulses, turning rays...), read from
// assets/animations.json at start: for each preset its tracks of key frames with their times,
// values and easings, and whether it loops. The name of each state, which the game's rules play,
// is the layout's; so are the objects it is attached to and the operations it calls.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/State.h"
#include "engine/core/Math.h"

class ContentFile;

namespace AnimationPresets {

inline constexpr const char* kFile = "animations.json";

// Takes the presets from their file: each one the layout uses, every track with a known property
// and well-formed keys, every easing one of the engine's. Those in use are kept when the file has
// a fault.
void load(ContentFile& file);

// The state of the preset `name`, under the state name the layout gives it. Position tracks the
// file marks "fromHome" hold offsets from `home`, a place only the layout knows.
engine::anim::State state(const std::string& name, engine::Vec3 home = {});
// The same state, made once for each preset and home from the presets read and shared by every
// animator of every load it is added to.
std::shared_ptr<const engine::anim::State> shared(const std::string& name, engine::Vec3 home = {});

}  // namespace AnimationPresets
