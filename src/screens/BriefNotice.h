#pragma once
// A notice that answers a tap for a moment ("Not enough apples", "Copied to the clipboard"):
// shown by show(), it hides itself after its seconds of real time, so that it also goes when
// game time stands still. Showing it again while it is up starts its time again.
#include "engine/core/Behaviour.h"

class BriefNotice : public engine::Behaviour<BriefNotice> {
 public:
  float seconds = 1.8f;

  void show();
  void update() override;

 private:
  double hideAt_ = 0;
};
