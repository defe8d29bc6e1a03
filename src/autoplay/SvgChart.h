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

// A logarithmic scale keeps small figures readable beside a few huge ones (a stage of thousands
// of attempts at a low skill beside the ones and twos of a high skill).
enum class Scale { Linear, Logarithmic };

std::string lineChart(const std::string& title, const std::string& yLabel, const std::vector<Series>& series,
                      Scale scale = Scale::Linear);

}  // namespace autoplay
