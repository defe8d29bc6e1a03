#pragma once
// The small notice that the player's progress is not being saved, shown while the preference
// store cannot write (a full disk, say) and gone once it writes again.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SaveNotice : public engine::Behaviour<SaveNotice> {
 public:
  engine::Ref<engine::GameObject> Notice;  // shown while saves fail

  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};
