#pragma once
// On a fixed caption written in English: remembers that English text and has the scene's
// language component show it in the chosen language, at scene start and each time it is shown.
#include <string>

#include "engine/core/Behaviour.h"

class LanguageText : public engine::Behaviour<LanguageText> {
 public:
  std::string EnglishText;

  void awake() override;
  void start() override { UpdateText(); }
  void onEnable() override { UpdateText(); }

  void UpdateText();
};
