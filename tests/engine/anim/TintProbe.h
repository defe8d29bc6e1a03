#pragma once
// A drawable stand-in for animator tests: it only keeps the colour it is tinted with.
#include "engine/core/Behaviour.h"
#include "engine/core/Colour.h"

class TintProbe : public engine::Behaviour<TintProbe>, public engine::Tintable {
 public:
  explicit TintProbe(engine::Colour start = {}) : colour_(start) {}
  engine::Colour colour() const override { return colour_; }
  void setColour(engine::Colour colour) override { colour_ = colour; }

 private:
  engine::Colour colour_;
};
