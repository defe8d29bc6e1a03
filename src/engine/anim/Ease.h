#pragma once
// The curves by which a key frame is reached: how far (0 to 1, or past 1 for an overshoot) the
// value has gone at a fraction of the time between the key before and this one.
#include <optional>
#include <string_view>

namespace engine::anim {

enum class Ease {
  Linear,
  In,       // starts slow
  Out,      // ends slow
  InOut,    // starts and ends slow
  BackOut,  // overshoots a little, then settles: pop-ins
  Step,     // keeps the value of the key before until this key's time
};

float eased(Ease ease, float fraction);

// The curves by name ("Linear", "In", "Out", "InOut", "BackOut", "Step"), as content files write them.
const char* easeName(Ease ease);
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine::anim
