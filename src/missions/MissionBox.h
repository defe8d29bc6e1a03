#pragma once
// One tile of the mission list: each time it is shown it opens its lock, offers its claim and
// shows its completed mark as far as the stored event number has come. It never undoes them;
// the next scene load starts every tile from its laid-out state.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class MissionBox : public engine::Behaviour<MissionBox> {
 public:
  int MissionIndex = 1;  // 1, 2 or 3
  engine::Ref<engine::GameObject> AdWatchButton;
  engine::Ref<engine::GameObject> Locked;
  engine::Ref<engine::GameObject> completed;

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};
