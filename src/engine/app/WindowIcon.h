#pragma once
// The window's icon, drawn from an SVG sprite at the size desktops ask for most.
#include <filesystem>

#include "engine/ui/TextRaster.h"

namespace engine {

constexpr int kWindowIconPixels = 256;

// Null, with one error line naming the file, when it cannot be read as an SVG.
ui::SurfacePtr windowIcon(const std::filesystem::path& svgFile);

}  // namespace engine
