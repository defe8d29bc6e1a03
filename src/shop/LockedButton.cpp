/*
 * Looks in the store only on awake; after a purchase BuyPanel hides the overlay.
 */
#include "shop/LockedButton.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"

void LockedButton::awake() {
  if (engine::Prefs::hasKey(gameObject().name)) gameObject().setActive(false);
}
