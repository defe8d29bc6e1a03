#pragma once
// The three pictures of the chosen knife: the play-field knife template, the home menu's knife
// and the pause row's knife. Whoever changes the choice puts it on all three at once.
#include <string>

#include "engine/core/RequiredRefs.h"

namespace engine {
class Component;
class SpriteRenderer;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

struct KnifeImages {
  engine::Ref<engine::SpriteRenderer> MainKnife;  // the knife template's sprite
  engine::Ref<engine::ui::Image> MenuKnife;
  engine::Ref<engine::ui::Image> TopKnife;

  // Puts the sprite on every picture; a missing one is a layout fault of `owner`, told once.
  void showKnife(const engine::Component& owner, const std::string& sprite) const;
  void requireKnifeImages(engine::RequiredRefs& refs) const;
};
