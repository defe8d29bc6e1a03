/*
 * Turns decimal text into a float and back through the engine's float routines.
 */
#include "services/DecimalText.h"

#include "engine/core/FloatText.h"

std::optional<float> readDecimal(std::string_view text) {
  const std::optional<engine::FloatRead> read = engine::readFloat(text, engine::FloatForm::Fixed);
  // A partial read is refused: "1.0.0" has 5 characters, but its number ends after 3.
  if (!read || read->length != text.size()) return std::nullopt;
  return read->value;
}

std::string shortestDecimal(float value) { return engine::shortestFixed(value); }
