#pragma once
// The passes of a frame that visit components one by one. A component takes part only in the
// passes whose hooks its class overrides, so that a frame calls no empty hooks.
namespace engine {

enum FramePass : unsigned {
  kUpdatePass = 1u << 0,
  kFixedUpdatePass = 1u << 1,
  kAnimationPass = 1u << 2,  // the animators, which the animation system advances
};

}  // namespace engine
