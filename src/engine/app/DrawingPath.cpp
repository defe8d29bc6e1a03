/*
 * Picks between SDL's accelerated and software renderers for a window, and converts the paths to
 * and from their names. The choice rests only on what the caller learned about the accelerated
 * renderer; nothing is created here. Each choice carries its reason as text.
 */
#include "engine/app/DrawingPath.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

bool isSoftwareRasteriser(const std::string& glRenderer) {
  const std::string name = lowered(glRenderer);
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast"})
    if (name.find(rasteriser) != std::string::npos) return true;
  return false;
}

DrawingPathChoice chooseDrawingPath(DrawingPath wanted, const AcceleratedRenderer& found) {
  if (wanted == DrawingPath::Software) return {DrawingPath::Software, "--renderer software asks for it"};
  if (wanted == DrawingPath::Accelerated) return {DrawingPath::Accelerated, "--renderer accelerated asks for it"};
  // Tested before the other fields, which describe a renderer only if one was made. An empty
  // glRenderer matches no rasteriser, so a renderer without OpenGL can still be chosen as
  // accelerated.
  if (!found.made) return {DrawingPath::Software, "SDL has no accelerated renderer here"};
  if (found.software) return {DrawingPath::Software, "SDL's " + found.name + " renderer draws in software"};
  if (isSoftwareRasteriser(found.glRenderer))
    return {DrawingPath::Software, "SDL's " + found.name + " renderer runs on " + found.glRenderer +
                                       ", a software rasteriser"};
  const std::string on = found.glRenderer.empty() ? "" : " on " + found.glRenderer;
  return {DrawingPath::Accelerated, "SDL's " + found.name + " renderer draws" + on};
}

const char* drawingPathName(DrawingPath path) {
  switch (path) {
    case DrawingPath::Auto:
      return "auto";
    case DrawingPath::Software:
      return "software";
    case DrawingPath::Accelerated:
      return "accelerated";
  }
  return "auto";
}

bool parseDrawingPath(const std::string& text, DrawingPath& path) {
  // Compares against drawingPathName, so both directions share one spelling. Case counts: "Auto"
  // is refused and `path` stays unchanged.
  for (DrawingPath each : {DrawingPath::Auto, DrawingPath::Software, DrawingPath::Accelerated})
    if (text == drawingPathName(each)) {
      path = each;
      return true;
    }
  return false;
}

}  // namespace engine
