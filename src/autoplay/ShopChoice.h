#pragma once
// Which knife a player saving up would buy next: the cheapest one still locked in the store.
#include "shop/KnifeCatalogue.h"

namespace autoplay {

// Null once every knife is unlocked.
const CatalogueKnife* cheapestLockedKnife();

}  // namespace autoplay
