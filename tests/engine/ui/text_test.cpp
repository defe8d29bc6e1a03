/*
 * These tests follow text from a UTF-8 string to pixels. A string is decoded, FontLibrary picks
 * one font that covers it, and rasteriseText or measureText turns it into a surface or a size.
 * Results are compared with each other or with loose bounds instead of stored images, so they hold
 * for whichever suitable fonts are found. FontLibrary and the log are shared by the whole process,
 * so a test that counts log lines clears them first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextRaster.h"
#include "engine/ui/TextTexture.h"
#include "engine/ui/Utf8.h"

using engine::Log::Level;
using engine::ui::FontLibrary;
using engine::ui::TextLook;

namespace {

// Captions of the game in each of its languages, and the languages' own names.
const std::vector<std::string> kPhrases = {
    "Paramètre", "joue en tant qu'invité", "Récompense", "Obtenez le coeur", "Параметр", "играть в качестве гостя",
    "посмотреть видео рекламу, чтобы получить деньги", "войти", "использовать", "configuración", "pérdida",
    "iniciar sesión", "Sí", "設定", "ゲストとして遊ぶ", "動画広告を見て現金をゲット", "復活するために", "レベルアップ",
    "pengaturan", "tonton iklan video untuk mendapatkan uang tunai", "English", "Français", "Русский", "Español",
    "日本語", "Bahasa Indonesia"};

// Counts the clearly visible pixels, as a measure of how much ink was drawn. The copy in RGBA32
// puts alpha in byte 3 of each pixel whatever the machine's byte order. Only that copy is freed
// here; the caller keeps its own surface and checks it for null beforehand.
int opaquePixels(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  int count = 0;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by pitch, which is in bytes and can exceed four times the width where rows
    // are padded.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    // Faint edge pixels, with an alpha of 128 or less, are left out of the count.
    for (int x = 0; x < rgba->w; ++x) count += row[x * 4 + 3] > 128;
  }
  SDL_FreeSurface(rgba);
  return count;
}

// Gives an empty string both when no font covers the text and when the font reports no family
// name.
std::string familyOf(const std::string& text) {
  TTF_Font* font = FontLibrary::instance().fontFor(text, false, 32).font;
  const char* family = font ? TTF_FontFaceFamilyName(font) : nullptr;
  return family ? family : "";
}

}  // namespace

TEST(Text, EveryPhraseOfTheGameGetsAFontWithAllItsGlyphsAndRenders) {
  for (bool bold : {false, true})
    for (const std::string& phrase : kPhrases) {
      SCOPED_TRACE(phrase + (bold ? " (bold)" : ""));
      TTF_Font* font = FontLibrary::instance().fontFor(phrase, bold, 48).font;
      ASSERT_NE(font, nullptr);
      std::optional<std::u32string> points = engine::ui::decodeUtf8(phrase);
      ASSERT_TRUE(points);
      // The font is checked for every code point, since one that merely covers the first letters
      // would leave gaps later in the phrase.
      for (char32_t point : *points)
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, point)) << "no glyph for U+" << std::hex << static_cast<int>(point);

      // The 0 is the wrap width and means a single line, however long the phrase.
      engine::ui::SurfacePtr surface = engine::ui::rasteriseText({phrase, 48, 0, bold, engine::ui::TextAlign::Left});
      ASSERT_NE(surface, nullptr);
      EXPECT_GE(surface->h, 40);
      EXPECT_GT(surface->w, 40);
      EXPECT_GT(opaquePixels(surface.get()), 100);
    }
}

TEST(Text, LatinAndCyrillicShareAFamilyAndJapaneseGetsItsOwn) {
  EXPECT_EQ(familyOf("Paramètre"), familyOf("Параметр"));
  EXPECT_NE(familyOf("Paramètre"), familyOf("設定"));
  // The second text mixes Japanese with a space and a Latin digit, and must still get the Japanese
  // family as a whole.
  EXPECT_EQ(familyOf("設定"), familyOf("レベルアップ 2"));
}

TEST(Text, WrappingBreaksLongCaptionsToTheWidth) {
  const std::string caption = "посмотреть видео рекламу, чтобы получить деньги";
  engine::ui::SurfacePtr line = engine::ui::rasteriseText({caption, 40, 0, false, engine::ui::TextAlign::Centre});
  // Only the wrap width differs from the line above, so differences between the surfaces come from
  // wrapping alone.
  engine::ui::SurfacePtr wrapped = engine::ui::rasteriseText({caption, 40, 400, false, engine::ui::TextAlign::Centre});
  ASSERT_NE(line, nullptr);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_GT(line->w, 400);
  EXPECT_LE(wrapped->w, 400);
  EXPECT_GE(wrapped->h, 3 * line->h - 10) << "three lines or more";
  // A tenth either way absorbs small differences in glyph placement, while a lost or cut word
  // would exceed it.
  EXPECT_NEAR(opaquePixels(wrapped.get()), opaquePixels(line.get()), opaquePixels(line.get()) / 10)
      << "the same glyphs, on more lines";
}

TEST(Text, TextsThatCannotBeDrawnSayWhyOnceAndDrawNothing) {
  struct Case {
    std::string name;
    std::string text;
    std::string logged;
  };
  // The first text ends in a byte that opens a two-byte sequence and lacks the second. The other
  // is well-formed, as U+10FFFD is a private-use code point, so it passes decoding and fails only
  // at the font lookup.
  for (const Case& bad : std::vector<Case>{{"not UTF-8", "caf\xC3", "not valid UTF-8"},
                                           {"no font has it", "score \U0010FFFD", "no installed font"}}) {
    SCOPED_TRACE(bad.name);
    // Cleared for each case, so the count of 1 cannot include lines from an earlier one.
    engine::Log::clearLines();
    EXPECT_EQ(FontLibrary::instance().fontFor(bad.text, false, 40).font, nullptr);
    EXPECT_EQ(engine::Log::count(Level::Error, bad.logged), 1);
    EXPECT_EQ(engine::ui::rasteriseText({bad.text, 40}), nullptr);
  }
  engine::Log::clearLines();
  EXPECT_EQ(engine::ui::rasteriseText({"", 40}), nullptr);
  EXPECT_EQ(engine::ui::rasteriseText({"Sí", 0}), nullptr);
  EXPECT_EQ(engine::Log::count(Level::Error, "cannot be drawn 0 pixels high"), 1)
      << "an empty string is not an error, a size of 0 is";
}

TEST(Text, Utf8DecodingRefusesMalformedBytes) {
  // Covers each sequence length: S takes one byte, í two, 設 three and U+1F600 four.
  EXPECT_EQ(engine::ui::decodeUtf8("Sí 設定 \U0001F600"), std::u32string(U"Sí 設定 \U0001F600"));
  // In order: an overlong form, the surrogate U+D800, a three-byte sequence cut after two, a value
  // just past U+10FFFF, a continuation byte with no lead, and a byte that never occurs in UTF-8.
  for (const char* malformed : {"\xC0\xAF", "\xED\xA0\x80", "\xE3\x81", "\xF4\x90\x80\x80", "\x80", "a\xFF"})
    EXPECT_FALSE(engine::ui::decodeUtf8(malformed)) << "bytes: " << malformed;
}

TEST(Text, MeasuringGivesTheSizeOfTheLinesAsTheyAreDrawn) {
  using engine::Vec2;
  using engine::ui::TextAlign;
  const std::string name = "Bahasa Indonesia";
  const std::string sentence = "посмотреть видео рекламу, чтобы получить деньги";
  // This drawn line is the yardstick: the exact comparisons below show that measuring and
  // rasterising agree.
  engine::ui::SurfacePtr nameLine = engine::ui::rasteriseText({name, 52, 0, true, TextAlign::Centre});
  ASSERT_NE(nameLine, nullptr);
  const float natural = static_cast<float>(nameLine->w), lineHeight = static_cast<float>(nameLine->h);

  // Size and alignment match the line drawn above. At the default scale one canvas unit is one
  // pixel, so units compare directly with surface sizes.
  auto measure = [](const std::string& text, bool wrap, Vec2 area, float pixelsPerUnit = 1) {
    engine::ui::TextRun run{text, 52, TextAlign::Centre, wrap, true, true};
    return engine::ui::measureText(run, area, pixelsPerUnit);
  };
  // One line with room to spare, wrapped or not: its own width, not the area's.
  for (bool wrap : {false, true}) {
    std::optional<Vec2> size = measure(name, wrap, {2000, 200});
    ASSERT_TRUE(size) << wrap;
    EXPECT_EQ(size->x, natural) << wrap;
    EXPECT_EQ(size->y, lineHeight) << wrap;
  }
  // A one-line label wider than its area is drawn smaller to fit it.
  std::optional<Vec2> shrunk = measure(name, false, {300, 200});
  ASSERT_TRUE(shrunk);
  EXPECT_LE(shrunk->x, 300);
  // The lower bound shows that the text shrinks about as far as the area demands and no further.
  EXPECT_GT(shrunk->x, 250);
  EXPECT_LT(shrunk->y, lineHeight);
  // A wrapped text breaks to the area's width on more lines.
  std::optional<Vec2> wrapped = measure(sentence, true, {400, 600});
  ASSERT_TRUE(wrapped);
  EXPECT_LE(wrapped->x, 400);
  EXPECT_GE(wrapped->y, 3 * lineHeight - 10);
  // In canvas units the size hardly depends on the window's scale.
  std::optional<Vec2> half = measure(name, false, {2000, 200}, 0.5f);
  ASSERT_TRUE(half);
  // At half scale the drawn line is roughly half as wide, so matching the natural width shows the
  // result is converted back to canvas units. The 5 percent allows for rounding to whole pixels.
  EXPECT_NEAR(half->x, natural, natural * 0.05f);
  // Nothing to measure.
  EXPECT_FALSE(measure("", false, {300, 100}));
  // An area with no width gives no size, even for a text that could wrap.
  EXPECT_FALSE(measure(name, true, {0, 100}));
}
