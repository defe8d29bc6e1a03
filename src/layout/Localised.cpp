/*
 * Attaches the language component to a caption, or to the first text found under a button; a
 * button without one stays unchanged.
 */
#include "layout/Localised.h"

#include "engine/core/GameObject.h"
#include "localisation/LanguageText.h"

using namespace engine;

namespace widgets {

ui::Text& localised(ui::Text& caption) {
  caption.gameObject().addComponent<LanguageText>();
  return caption;
}

ui::Button& localised(ui::Button& button) {
  if (auto* label = button.gameObject().getComponentInChildren<ui::Text>()) localised(*label);
  return button;
}

}  // namespace widgets
