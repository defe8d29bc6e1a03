/*
 * Puts one knife sprite on three pictures and lists the three as required references. Each picture
 * is checked on its own, so a missing one does not keep the sprite from the others.
 */
#include "screens/KnifeImages.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

void KnifeImages::showKnife(const engine::Component& owner, const std::string& sprite) const {
  if (engine::present(owner, "MainKnife", MainKnife)) MainKnife->sprite = sprite;
  if (engine::present(owner, "MenuKnife", MenuKnife)) MenuKnife->sprite = sprite;
  if (engine::present(owner, "TopKnife", TopKnife)) TopKnife->sprite = sprite;
}

void KnifeImages::requireKnifeImages(engine::RequiredRefs& refs) const {
  refs.need("MainKnife", MainKnife);
  refs.need("MenuKnife", MenuKnife);
  refs.need("TopKnife", TopKnife);
}
