#pragma once
// The pixels of an area that some shapes may cover, row by row, as the stretches of RowSpans:
// what a frame drew over its backdrop, so that the next one copies the backdrop back only there
// (everywhere else of the area the window still shows the backdrop itself).
#include <SDL2/SDL.h>

#include <vector>

#include "engine/render/AffineBlit.h"

namespace engine {

class CoverRows {
 public:
  // A corner of a shape, in window pixels.
  struct Corner {
    double x = 0, y = 0;
  };

  // Starts the rows of `area`, none of its pixels covered.
  void start(const SDL_Rect& area);
  // Covers the pixels of the area, within `bounds`, whose centres a convex polygon may hold:
  // its corners in order around it, each row a pixel wider on both sides than it reaches.
  void addConvex(const Corner* corners, int count, const SDL_Rect& bounds);
  void addRect(const SDL_Rect& rect);
  // Each row's covered pixels, joined where they touch or overlap.
  const RowSpans& finish();

 private:
  struct Shape {
    int firstRow = 0, lastRow = 0;
    size_t firstStretch = 0;  // of stretches_, one a row from firstRow
  };

  SDL_Rect area_{};
  std::vector<Shape> shapes_;
  std::vector<RowStretch> stretches_;
  std::vector<double> left_, right_;
  std::vector<RowStretch> row_;
  RowSpans spans_;
};

}  // namespace engine
