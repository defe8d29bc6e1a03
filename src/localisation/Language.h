#pragma once
// The language component of the scene: the chosen language index and the phrase tables of the
// five translated languages. It localises a caption by starting again from its English text, so
// switching between two languages never looks up a translated phrase.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "localisation/PhraseTable.h"

namespace engine::ui {
class Text;
}

class Language : public engine::Behaviour<Language> {
 public:
  // English caption key (lower case) to the phrase shown instead; shared by every load.
  using PhraseTable = PhraseLookup;

  static inline engine::Ref<Language> Instance;
  int Index = 0;  // 0 English, 1 French, 2 Russian, 3 Spanish, 4 Japanese, 5 Indonesian; others English
  PhraseTable France;
  PhraseTable Russian;
  PhraseTable Spanish;
  PhraseTable Japnese;
  PhraseTable Indonesian;
  // Languages without phrases yet: an index for them shows English.
  PhraseTable Portuguese;
  PhraseTable Philippines;
  PhraseTable Arabic;

  void awake() override;

  // The language drop-down's change handler: stores the choice and relocalises every caption shown.
  void OnValueChange(int value);
  void LanguageSetup(engine::ui::Text& text);
  void FranceMode(engine::ui::Text& text);
  void RussianMode(engine::ui::Text& text);
  void SpanishMode(engine::ui::Text& text);
  void JapneseMode(engine::ui::Text& text);
  void IndonesianMode(engine::ui::Text& text);
};
