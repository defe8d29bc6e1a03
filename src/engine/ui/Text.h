#pragma once
// A caption, label or number: a UTF-8 string in the font that has its characters, in any of the
// game's languages, with size, colour, alignment, wrapping and boldness. Presses pass through
// it unless raycastTarget is on. An outline rims the glyphs for text over busy art.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Colour.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/MadeWhenDrawn.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/TextTexture.h"

namespace engine::ui {

class Text : public Behaviour<Text>, public Tintable {
 public:
  std::string text;
  float fontSize = 48;  // the font's em size, in canvas units
  TextAlign align = TextAlign::Centre;
  bool wrap = true;  // break lines at spaces to fit the rect's width
  bool bold = false;
  bool shrinkToFit = true;  // a single line (wrap off) wider than the rect is drawn smaller
  bool raycastTarget = false;
  float outline = 0;  // canvas units; 0 draws no outline
  Colour outlineColour{0, 0, 0, 1};  // its alpha is multiplied by the text's own

  Text() = default;
  Text(std::string caption, float size, Colour colour = {}) : text(std::move(caption)), fontSize(size), colour_(colour) {}

  Colour colour() const override { return colour_; }
  void setColour(Colour colour) override { colour_ = colour; }

  TextRun run() const { return {text, fontSize, align, wrap, bold, shrinkToFit}; }
  void draw(const DrawContext& context);

 private:
  Colour colour_;
  MadeWhenDrawn<TextTexture> texture_;
};

}  // namespace engine::ui
