#pragma once
// A line chart as inline SVG: stages along x, a figure along y, one coloured line per series
// with a legend, and optional marks (dots with a tooltip) on a line.
#include <string>
#include <vector>

namespace autoplay {

struct Point {
  double x;
  double y;
};

struct Mark {
  Point at;
  std::string label;
};

struct Series {
  std::string name;
  std::vector<Point> points;
  std::vector<Mark> marks;
};

std::string lineChart(const std::string& title, const std::string& yLabel, const std::vector<Series>& series);

}  // namespace autoplay
