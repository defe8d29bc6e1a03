#pragma once
// Makes the back key close a stage-select panel: while it is open, it is the panel that the
// screen controller's back key shows or hides.
#include "engine/core/Behaviour.h"

class LevelPanel : public engine::Behaviour<LevelPanel> {
 public:
  void onEnable() override;
};
