#pragma once
// A sprite folder of small SVGs in plain colours that drawing tests can look for: a white
// square, a white sprite twice as tall as wide, and a square of four coloured quarters.
#include <fstream>
#include <string>

#include "engine/core/Colour.h"
#include "support/TempFolder.h"

namespace render_test {

constexpr engine::Colour kRed = engine::Colour::rgb(255, 0, 0);
constexpr engine::Colour kGreen = engine::Colour::rgb(0, 255, 0);
constexpr engine::Colour kBlue = engine::Colour::rgb(0, 0, 255);
constexpr engine::Colour kYellow = engine::Colour::rgb(255, 255, 0);

class TestSprites {
 public:
  TestSprites() {
    write("Square", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                    R"(<rect width="64" height="64" fill="#fff"/></svg>)");
    write("Tall", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 64">)"
                  R"(<rect width="32" height="64" fill="#fff"/></svg>)");
    // Top left red, top right blue, bottom left green, bottom right yellow.
    write("Quarters", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
                      R"(<rect width="32" height="32" fill="#f00"/><rect x="32" width="32" height="32" fill="#00f"/>)"
                      R"(<rect y="32" width="32" height="32" fill="#0f0"/>)"
                      R"(<rect x="32" y="32" width="32" height="32" fill="#ff0"/></svg>)");
  }

  const std::string& path() const { return folder_.path(); }
  void write(const std::string& name, const std::string& document) const {
    std::ofstream(folder_.file(name + ".svg")) << document;
  }

 private:
  testing_support::TempFolder folder_;
};

}  // namespace render_test
