/*
 * Reloads scene 0; static values such as calculation::Stage outlive the reload.
 */
#include "screens/ScencManager.h"

#include "engine/core/Scene.h"

void ScencManager::ReStart() { engine::SceneManager::loadScene(0); }
