/*
 * The first copy claims the static flag and outlives scene loads; later ones destroy their object.
 */
#include "services/AdManager.h"

#include "engine/core/Scene.h"

void AdManager::awake() {
  if (IsInitialized) {
    scene().destroy(gameObject());
    return;
  }
  IsInitialized = true;
  scene().keepAcrossLoads(gameObject());
  Instance = this;
}

void AdManager::ShowRewarded(engine::GameObject&) {}
