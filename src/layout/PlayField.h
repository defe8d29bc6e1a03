#pragma once
// The world part of the scene: background, camera, the turning target with its rim, the break
// effect, the knife template and the game manager.
#include "engine/core/Scene.h"

class Manager;
class TargetRotation;
class soundManager;

struct PlayField {
  engine::GameObject* knifeTemplate;
  Manager* manager;
  TargetRotation* target;
  engine::GameObject* winConfetti;  // world bursts the result and game-over screens show
  engine::GameObject* loseBurst;
};

PlayField buildPlayField(engine::Scene& scene);
