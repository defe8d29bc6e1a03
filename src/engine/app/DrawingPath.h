#pragma once
// Which way a window's frames reach the screen. A GPU draws them through SDL's accelerated
// renderer. Where that renderer is only a software rasteriser (Mesa's llvmpipe, softpipe or
// swrast behind OpenGL), it costs cores for what SDL's software renderer does in a fraction: that
// one draws into the window's own pixels, which go to the screen without OpenGL in between.
#include <string>

namespace engine {

enum class DrawingPath {
  Auto,         // the accelerated renderer unless it is a software rasteriser
  Software,     // SDL's software renderer into the window's pixels
  Accelerated,  // SDL's accelerated renderer, whatever draws behind it
};

// What the accelerated renderer SDL made turned out to be.
struct AcceleratedRenderer {
  bool made = false;          // false when SDL could not make one
  std::string name;           // SDL's name for it ("opengl", "opengles2", "software")
  bool software = false;      // SDL says it draws in software
  std::string glRenderer;     // GL_RENDERER of its OpenGL context; empty without one
};

struct DrawingPathChoice {
  DrawingPath path = DrawingPath::Software;  // Software or Accelerated, never Auto
  std::string reason;                        // why, for the --verbose line
};

// The path for a window. `found` is only read for Auto: a forced path needs no accelerated
// renderer to be looked at.
DrawingPathChoice chooseDrawingPath(DrawingPath wanted, const AcceleratedRenderer& found);
// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(const std::string& glRenderer);

// "auto", "software" or "accelerated", as the command line and the --verbose line spell it.
const char* drawingPathName(DrawingPath path);
bool parseDrawingPath(const std::string& text, DrawingPath& path);

}  // namespace engine
