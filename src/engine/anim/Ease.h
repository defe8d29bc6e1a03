#pragma once
// The curves by which a key frame is reached: how far (0 to 1, or past 1 for an overshoot) the
// value has gone at a fraction of the time between the key before and this one.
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

}  // namespace engine::anim
