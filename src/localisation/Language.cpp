/*
 * Keeps the chosen language and rewrites captions in it. awake reads the stored index and copies
 * the five lookups, so the phrase rows have to be loaded before it runs. A change of language asks
 * each LanguageText found in the scene to update, and that calls back into LanguageSetup with its
 * label.
 */
#include "localisation/Language.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "gameplay/state/Keys.h"
#include "localisation/LanguageText.h"
#include "localisation/PhraseTable.h"

namespace {

void lookUp(const Language::PhraseTable& table, engine::ui::Text& text) {
  // The key comes from what the label shows now, so that must be English; a caption without a
  // phrase stays as it is.
  if (const std::string* phrase = table.find(captionKey(text.text))) text.text = *phrase;
}

}  // namespace

void Language::awake() {
  Instance = this;
  Index = engine::Prefs::getInt(Keys::LanguageIndex);
  const std::array<PhraseLookup, 5>& tables = phraseLookups();
  France = tables[0];
  Russian = tables[1];
  Spanish = tables[2];
  Japnese = tables[3];
  Indonesian = tables[4];
}

void Language::OnValueChange(int value) {
  engine::Prefs::setInt(Keys::LanguageIndex, value);
  // Set before the loop, because LanguageSetup reads it for each caption.
  Index = value;
  for (LanguageText* caption : scene().findAll<LanguageText>()) caption->UpdateText();
}

void Language::LanguageSetup(engine::ui::Text& text) {
  if (const auto* caption = text.gameObject().getComponent<LanguageText>()) text.text = caption->EnglishText;
  switch (Index) {
    case 1: FranceMode(text); break;
    case 2: RussianMode(text); break;
    case 3: SpanishMode(text); break;
    case 4: JapneseMode(text); break;
    case 5: IndonesianMode(text); break;
    default: break;
  }
}

void Language::FranceMode(engine::ui::Text& text) { lookUp(France, text); }
void Language::RussianMode(engine::ui::Text& text) { lookUp(Russian, text); }
void Language::SpanishMode(engine::ui::Text& text) { lookUp(Spanish, text); }
void Language::JapneseMode(engine::ui::Text& text) { lookUp(Japnese, text); }
void Language::IndonesianMode(engine::ui::Text& text) { lookUp(Indonesian, text); }
