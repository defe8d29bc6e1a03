#pragma once
// The target's break: picks the target's look for the scene load, dresses the fragments to
// match, and at the last knife of a phase throws the fragments and every stuck knife off.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

class Hit_LastFX : public engine::Behaviour<Hit_LastFX> {
 public:
  // One look of the target: the whole disc and one sprite per fragment.
  struct Fx {
    std::string MainSprite;
    std::array<std::string, 3> FxSprite;
  };

  engine::Ref<engine::AudioSource> sound;
  std::vector<Fx> Fx_sprite;
  std::string currentsprite;

  void awake() override;
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnHit_Last();

 private:
  int Index = 0;
};
