#pragma once
// A component whose operations animation events call by name: each notes its name, and a few
// also act on the object the way game code does (hide it, play another state, destroy it).
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class EventProbe : public engine::Behaviour<EventProbe> {
 public:
  explicit EventProbe(std::string stateToPlay = {}) : stateToPlay_(std::move(stateToPlay)) {
    invokable("Begin", &EventProbe::begin);
    invokable("Tick", &EventProbe::tick);
    invokable("Land", &EventProbe::land);
    invokable("Late", &EventProbe::late);
    invokable("HideSelf", &EventProbe::hideSelf);
    invokable("PlayOther", &EventProbe::playOther);
    invokable("Vanish", &EventProbe::vanish);
    invokable("DropAnimator", &EventProbe::dropAnimator);
  }

  std::vector<std::string> calls;

 private:
  void begin() { calls.push_back("Begin"); }
  void tick() { calls.push_back("Tick"); }
  void land() { calls.push_back("Land"); }
  void late() { calls.push_back("Late"); }
  void hideSelf() {
    calls.push_back("HideSelf");
    gameObject().setActive(false);
  }
  void playOther() {
    calls.push_back("PlayOther");
    gameObject().getComponent<engine::Animator>()->play(stateToPlay_);
  }
  void vanish() {
    calls.push_back("Vanish");
    scene().destroy(gameObject());
  }
  void dropAnimator() {
    calls.push_back("DropAnimator");
    gameObject().removeComponent(*gameObject().getComponent<engine::Animator>());
  }

  std::string stateToPlay_;
};
