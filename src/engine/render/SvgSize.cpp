/*
 * Finds the size an SVG gives itself by scanning the text of its first svg tag, without an XML
 * parser. The tag is cut out first, its width and height are read as lengths, and the viewBox is
 * consulted only when one of them is missing or unusable. Failures travel up as nullopt, so a bad
 * attribute counts as an absent one.
 */
#include "engine/render/SvgSize.h"

#include "engine/core/FloatText.h"

namespace engine {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of `name="..."` (or '...') inside one tag.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Requires a space before the name, so that looking for "width" passes over "stroke-width".
    if (at == 0 || !isSpace(tag[at - 1])) continue;
    size_t cursor = at + name.size();
    while (cursor < tag.size() && isSpace(tag[cursor])) ++cursor;
    if (cursor >= tag.size() || tag[cursor] != '=') continue;
    ++cursor;
    while (cursor < tag.size() && isSpace(tag[cursor])) ++cursor;
    if (cursor >= tag.size() || (tag[cursor] != '"' && tag[cursor] != '\'')) continue;
    size_t end = tag.find(tag[cursor], cursor + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(cursor + 1, end - cursor - 1);
  }
  return std::nullopt;
}

// A length such as "128", "128px" or "3.5mm"; a percentage says nothing about the size.
std::optional<float> length(std::string_view text) {
  const std::optional<FloatRead> read = readFloat(text);
  // Negated so that NaN is refused along with zero and negative lengths.
  if (!read || !(read->value > 0)) return std::nullopt;
  if (text.substr(read->length).find('%') != std::string_view::npos) return std::nullopt;
  return read->value;
}

std::optional<Vec2> viewBoxSize(std::string_view text) {
  float numbers[4] = {};
  size_t cursor = 0;
  // "0 0 200 100" yields {200, 100}: the first two numbers must parse but are otherwise unused.
  for (float& number : numbers) {
    while (cursor < text.size() && (isSpace(text[cursor]) || text[cursor] == ',')) ++cursor;
    const std::optional<FloatRead> read = readFloat(text.substr(cursor));
    if (!read) return std::nullopt;
    number = read->value;
    cursor += read->length;
  }
  if (!(numbers[2] > 0 && numbers[3] > 0)) return std::nullopt;
  return Vec2{numbers[2], numbers[3]};
}

}  // namespace

std::optional<Vec2> svgSize(std::string_view document) {
  size_t start = document.find("<svg");
  // Passes over longer element names that merely begin with "<svg".
  while (start != std::string_view::npos && start + 4 < document.size() && !isSpace(document[start + 4]) &&
         document[start + 4] != '>')
    start = document.find("<svg", start + 4);
  if (start == std::string_view::npos) return std::nullopt;
  size_t close = document.find('>', start);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = document.substr(start, close - start);

  std::optional<float> width, height;
  if (auto text = attribute(tag, "width")) width = length(*text);
  if (auto text = attribute(tag, "height")) height = length(*text);
  // With width="100%" the width stays empty, so control goes on to the viewBox.
  if (width && height) return Vec2{*width, *height};
  std::optional<Vec2> box;
  if (auto text = attribute(tag, "viewBox")) box = viewBoxSize(*text);
  if (!box) return std::nullopt;
  // One given side scales the viewBox, as a browser does.
  if (width) return Vec2{*width, *width * box->y / box->x};
  // A height of 50 with a 200 x 100 viewBox gives {50 * 200 / 100, 50} = {100, 50}; viewBoxSize
  // has already refused sides of zero, so the division holds.
  if (height) return Vec2{*height * box->x / box->y, *height};
  return box;
}

}  // namespace engine
