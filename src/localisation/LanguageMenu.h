#pragma once
// On the language drop-down: each time it is shown it selects the stored language, which
// relocalises the captions when that differs from what the drop-down showed. A stored index
// that names no entry shows the first entry (English) and chooses none, and writes nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

class LanguageMenu : public engine::Behaviour<LanguageMenu> {
 public:
  engine::Ref<engine::ui::Dropdown> dropdown;  // its selection is the language index

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};
