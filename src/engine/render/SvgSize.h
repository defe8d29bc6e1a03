#pragma once
// The size an SVG document gives itself: its width and height attributes, or else its viewBox.
// Nothing when the document has no <svg> element with a positive size.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

std::optional<Vec2> svgSize(std::string_view document);

}  // namespace engine
