/*
 * Picks the next knife to save for by scanning the catalogue against the unlock keys in the store.
 */
#include "autoplay/ShopChoice.h"

#include "engine/prefs/Prefs.h"

namespace autoplay {

const CatalogueKnife* cheapestLockedKnife() {
  const CatalogueKnife* cheapest = nullptr;
  for (const CatalogueKnife& knife : KnifeCatalogue::knives()) {
    if (knife.unlockKey.empty() || engine::Prefs::hasKey(knife.unlockKey)) continue;
    // The strict comparison keeps the earlier catalogue entry when prices are equal.
    if (!cheapest || knife.price < cheapest->price) cheapest = &knife;
  }
  return cheapest;
}

}  // namespace autoplay
