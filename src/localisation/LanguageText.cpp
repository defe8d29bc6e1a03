/*
 * Keeps a caption's English text as the source for each translation and passes the label to
 * Language to be rewritten.
 */
#include "localisation/LanguageText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "localisation/Language.h"

void LanguageText::awake() {
  const auto* label = gameObject().getComponent<engine::ui::Text>();
  if (!label) {
    engine::Log::warning("localised caption \"" + gameObject().name + "\" has no text; it is left as it is");
    return;
  }
  EnglishText = label->text;
  engine::Log::debug("localised caption: " + EnglishText);
}

void LanguageText::UpdateText() {
  auto* label = gameObject().getComponent<engine::ui::Text>();
  if (!label) return;
  // With no English stored yet, the label's text is taken before LanguageSetup can overwrite it.
  if (EnglishText.empty()) EnglishText = label->text;
  if (Language* language = Language::Instance.get()) language->LanguageSetup(*label);
}
