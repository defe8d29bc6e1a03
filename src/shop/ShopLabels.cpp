/*
 * Keeps the shop's displays current by polling: each update looks again at the balance, the source
 * image or the stored choice, so no purchase or choice has to notify them.
 */
#include "shop/ShopLabels.h"

#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/state/Keys.h"
#include "screens/HudLabels.h"

using engine::Prefs;

void ShopBalance::update() { showAppleBalance(gameObject()); }

void KnifeShowcase::update() {
  auto* image = gameObject().getComponent<engine::ui::Image>();
  if (image && engine::present(*this, "Source", Source) && image->sprite != Source->sprite)
    image->sprite = Source->sprite;
}

void ChosenMark::update() {
  // Only marks whose own state differs are switched, so an unchanged choice makes no setActive
  // call.
  bool chosen = Prefs::getString(Keys::currentKnife) == knife;
  for (auto& mark : marks)
    if (engine::present(*this, "marks", mark) && mark->activeSelf() != chosen) mark->setActive(chosen);
}

void KnifeShowcase::requiredRefs(engine::RequiredRefs& refs) const { refs.need("Source", Source); }

void ChosenMark::requiredRefs(engine::RequiredRefs& refs) const { refs.needEach("marks", marks); }
