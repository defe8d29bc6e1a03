#pragma once
// One page of the stage pages: its object name "1" to "4" picks the twelve stages it shows.
// Each child is a stage button whose third child holds the star marks and whose fourth child
// is the label with the stage number.
#include "engine/core/Behaviour.h"

class Levelset : public engine::Behaviour<Levelset> {
 public:
  void onEnable() override;
};
