#pragma once
// A one-off effect (the apple pop) that hides itself when its animation calls "Done", so that
// showing it again restarts the animation.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class PopUpEffect : public engine::Behaviour<PopUpEffect> {
 public:
  PopUpEffect() { invokable("Done", &PopUpEffect::Done); }

 private:
  void Done() { gameObject().setActive(false); }
};
