#pragma once
// Marks a fixed caption written in English as one that follows the chosen language: the
// caption shows the language's phrase for its English text, or the English text when the
// phrase tables have none.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace widgets {

engine::ui::Text& localised(engine::ui::Text& caption);
// The button's label.
engine::ui::Button& localised(engine::ui::Button& button);

}  // namespace widgets
