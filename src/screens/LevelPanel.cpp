/*
 * Hands its own object to the screen controller when enabled.
 */
#include "screens/LevelPanel.h"

#include "screens/UIManager.h"

void LevelPanel::onEnable() {
  if (UIManager* screens = UIManager::Instance.get()) screens->QuitPanel = gameObject();
}
