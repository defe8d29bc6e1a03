#pragma once
// The lock overlay of a knife tile, which is also the tile's buy-offer control. Its object name
// is the knife's unlock key: once the key is stored the overlay hides itself when it is created.
#include "engine/core/Behaviour.h"

class LockedButton : public engine::Behaviour<LockedButton> {
 public:
  void awake() override;
};
