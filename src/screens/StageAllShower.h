#pragma once
// The stage grid: 40 buttons "LEVEL 1" to "LEVEL 40"; those up to the highest unlocked stage
// can be pressed, and the highest of them is highlighted.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class StageAllShower : public engine::Behaviour<StageAllShower> {
 public:
  // The grid's buttons from the last stage down to stage 1: stage n is at Stages.size() - n.
  // Each has an Image, an Animator with the state "Level", and its label Text on its first child.
  std::vector<engine::Ref<engine::GameObject>> Stages;

  void onEnable() override;

  void OnClick(const std::string& label);

 private:
  engine::GameObject* buttonOf(int stage) const;
};
