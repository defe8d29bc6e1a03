/*
 * Draws the chart as SVG text in two passes over the series. The first finds the range of the
 * data, from which the axis limits and the mapping to pixels follow; the second draws each line,
 * its marks and its legend entry with that mapping. The grid and frame are written in between, so
 * the lines lie on top of them.
 */
#include "autoplay/SvgChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <vector>

namespace autoplay {
namespace {

constexpr double kWidth = 620, kHeight = 300;
// The margins leave a plot of 546 by 222 units: 620 - 58 - 16 across and 300 - 34 - 44 down.
constexpr double kLeft = 58, kRight = 16, kTop = 34, kBottom = 44;
constexpr std::array<const char*, 6> kColours = {"#d6336c", "#1c7ed6", "#2f9e44", "#f08c00", "#7048e8", "#495057"};

// Works character by character, so the '&' of an inserted entity is not escaped again: "a<b"
// becomes "a&lt;b".
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A round step between axis ticks that gives about five of them up to `top`.
double tickStep(double top) {
  // The logarithm below needs `top` above 0, which lineChart ensures for both axes. For 100 the
  // rough step 20 is kept; for 37 it is 7.4, above 5, and becomes 10.
  double rough = top / 5;
  double power = std::pow(10, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0})
    if (rough <= factor * power) return factor * power;
  return 10 * power;
}

std::string number(double value) {
  std::ostringstream out;
  // Two decimals hide the rounding errors that build up when steps such as 0.2 are added
  // repeatedly.
  out << std::round(value * 100) / 100;
  return out.str();
}

}  // namespace

std::string lineChart(const std::string& title, const std::string& yLabel, const std::vector<Series>& series,
                      Scale scale) {
  // maxY starts at 1 and can only grow, so an empty chart or one of zeros still has a height to
  // divide by.
  double minX = 1, maxX = 1, maxY = 1;
  bool any = false;
  for (const Series& line : series)
    for (const Point& p : line.points) {
      // The first point replaces the starting value; otherwise a run from stage 40 on would have
      // an axis from 1.
      minX = any ? std::min(minX, p.x) : p.x;
      maxX = any ? std::max(maxX, p.x) : p.x;
      maxY = std::max(maxY, p.y);
      any = true;
    }
  // A single stage would give a width of 0 and a division by it; stage 7 alone gets an axis from 7
  // to 8.
  if (maxX <= minX) maxX = minX + 1;
  const bool logarithmic = scale == Scale::Logarithmic;
  // On the logarithmic scale the ticks are 0, 1, 10, 100 and so on; 0 sits at the bottom.
  const double yStep = logarithmic ? 10 : tickStep(maxY);
  // Rounds up to a tick: 230 becomes 1000 on the logarithmic scale, and 37 with a step of 10
  // becomes 40 on the linear one.
  maxY = logarithmic ? std::pow(10, std::ceil(std::log10(maxY))) : std::ceil(maxY / yStep) * yStep;
  // The share of the plot's height, from 0 to 1. Adding 1 before the logarithm maps 0 to 0; with a
  // maximum of 100, a value of 9 lies about halfway up.
  auto height = [&](double y) { return logarithmic ? std::log10(1 + y) / std::log10(1 + maxY) : y / maxY; };
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  auto sx = [&](double x) { return kLeft + (x - minX) / (maxX - minX) * plotW; };
  // In SVG y grows downwards, so the height is subtracted from the bottom edge: 0 lies at 256, the
  // maximum at 34.
  auto sy = [&](double y) { return kTop + plotH - height(y) * plotH; };

  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"11\">\n";
  svg << "<text x=\"" << kLeft << "\" y=\"20\" font-size=\"14\" font-weight=\"bold\">" << escaped(title) << "</text>\n";
  std::vector<double> ticks;
  // The step is a factor on the logarithmic scale and an addend on the linear one. Multiplying 0
  // would never leave 0, hence the jump to 1. The small allowance keeps the top tick despite
  // rounding.
  for (double y = 0; y <= maxY + 1e-9; y = logarithmic ? std::max(1.0, y * yStep) : y + yStep) ticks.push_back(y);
  for (double y : ticks) {
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << sy(y) << "\" y2=\"" << sy(y)
        << "\" stroke=\"#e3e7ee\"/><text x=\"" << kLeft - 6 << "\" y=\"" << sy(y) + 4 << "\" text-anchor=\"end\">"
        << number(y) << "</text>\n";
  }
  const double xStep = tickStep(maxX - minX);
  // Starts at the first multiple of the step inside the range: stages 1 to 100 are labelled 20, 40
  // and so on up to 100.
  for (double x = std::ceil(minX / xStep) * xStep; x <= maxX + 1e-9; x += xStep)
    svg << "<text x=\"" << sx(x) << "\" y=\"" << kHeight - kBottom + 16 << "\" text-anchor=\"middle\">" << number(x)
        << "</text>\n";
  svg << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << kHeight - 8 << "\" text-anchor=\"middle\">stage</text>\n";
  svg << "<text transform=\"translate(14 " << kTop + plotH / 2 << ") rotate(-90)\" text-anchor=\"middle\">"
      << escaped(yLabel) << "</text>\n";
  svg << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << plotW << "\" height=\"" << plotH
      << "\" fill=\"none\" stroke=\"#9aa3b2\"/>\n";
  for (size_t index = 0; index < series.size(); ++index) {
    const Series& line = series[index];
    // The colours repeat from the seventh series on.
    const char* colour = kColours[index % kColours.size()];
    svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.6\" points=\"";
    for (const Point& p : line.points) svg << sx(p.x) << ',' << sy(p.y) << ' ';
    svg << "\"/>\n";
    // Drawn after the line so that the dots cover it; browsers show the title element as a
    // tooltip.
    for (const Mark& mark : line.marks)
      svg << "<circle cx=\"" << sx(mark.at.x) << "\" cy=\"" << sy(mark.at.y) << "\" r=\"4\" fill=\"" << colour
          << "\" stroke=\"#fff\"><title>" << escaped(mark.label) << "</title></circle>\n";
    // Legend entries stand side by side, 92 units apart: the third begins at 58 + 8 + 184 = 250.
    const double legendX = kLeft + 8 + static_cast<double>(index) * 92, legendY = kTop + 14;
    svg << "<rect x=\"" << legendX << "\" y=\"" << legendY - 8 << "\" width=\"14\" height=\"4\" fill=\"" << colour
        << "\"/><text x=\"" << legendX + 18 << "\" y=\"" << legendY - 3 << "\">" << escaped(line.name) << "</text>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace autoplay
