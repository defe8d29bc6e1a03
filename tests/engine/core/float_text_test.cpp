/*
 * Checks reading a number off the start of a text and writing a float without an exponent. A read
 * gives the value together with the number of characters it took, or nothing at all, so a caller
 * can carry on from where the number ended. The second test joins the two directions: what
 * shortestFixed writes, a Fixed read must take whole and turn back into the same float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/FloatText.h"

using engine::FloatForm;
using engine::readFloat;

TEST(FloatText, ReadsTheLongestNumberAtTheStart) {
  struct Case {
    const char* text;
    FloatForm form;
    std::optional<float> value;  // none: no number at the start
    // Characters the number takes up: 4 for "-1.5px". Rows without a value leave it at 0, and it
    // is not compared for them.
    std::size_t length = 0;
  };
  const Case cases[] = {
      {"12", FloatForm::General, 12.0f, 2},
      {"-1.5px", FloatForm::General, -1.5f, 4},
      {".5", FloatForm::General, 0.5f, 2},
      {"3.", FloatForm::General, 3.0f, 2},
      {"1e3", FloatForm::General, 1000.0f, 3},
      {"2.5E-2 ", FloatForm::General, 0.025f, 6},
      {"4e", FloatForm::General, 4.0f, 1},   // an exponent without digits is not read
      {"4e+", FloatForm::General, 4.0f, 1},
      {"1e3", FloatForm::Fixed, 1.0f, 1},    // the fixed form stops before an exponent
      {"0 0 24 16", FloatForm::General, 0.0f, 1},
      {"1.2.3", FloatForm::General, 1.2f, 3},
      {"", FloatForm::General, std::nullopt},
      {"-", FloatForm::General, std::nullopt},
      {".", FloatForm::General, std::nullopt},
      {"+1", FloatForm::General, std::nullopt},
      {" 1", FloatForm::General, std::nullopt},
      {"inf", FloatForm::General, std::nullopt},
      {"nan", FloatForm::General, std::nullopt},
      {"1e99", FloatForm::General, std::nullopt},  // out of range for a float
  };
  for (const Case& c : cases) {
    const std::optional<engine::FloatRead> read = readFloat(c.text, c.form);
    ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
    // The ASSERT has shown that both sides agree, so an empty read was expected and there is
    // nothing to dereference below.
    if (!read) continue;
    EXPECT_FLOAT_EQ(read->value, *c.value) << c.text;
    EXPECT_EQ(read->length, c.length) << c.text;
  }
}

TEST(FloatText, TheShortestFixedFormReadsBackAsTheSameFloat) {
  // The tiny and huge values tempt a shortest form into an exponent, at which a Fixed read stops:
  // "1e10" would read back as 1 with length 1.
  for (float value : {0.0f, 2.0f, 1.1f, -3.25f, 0.1f, 1e-7f, 1e10f, 123456.789f, std::numeric_limits<float>::max()}) {
    const std::string text = engine::shortestFixed(value);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    const std::optional<engine::FloatRead> back = readFloat(text, FloatForm::Fixed);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->length, text.size()) << text;
    // Exact equality, not the tolerance of EXPECT_FLOAT_EQ: the text has to single out this one
    // float.
    EXPECT_EQ(back->value, value) << text;
  }
  EXPECT_EQ(engine::shortestFixed(1.1f), "1.1");
  EXPECT_EQ(engine::shortestFixed(2.0f), "2");
}

TEST(FloatText, ADoubleKeepsItsPrecisionAndRange) {
  // A skill of 0.3 read as a float would come back as 0.30000001192...
  const std::optional<engine::NumberRead<double>> skill = engine::readDouble("0.3");
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->value, 0.3);
  EXPECT_EQ(skill->length, 3u);
  const std::optional<engine::NumberRead<double>> large = engine::readDouble("1e99,");
  ASSERT_TRUE(large);
  EXPECT_EQ(large->value, 1e99);
  EXPECT_EQ(large->length, 4u);
  EXPECT_FALSE(engine::readDouble("1e999"));
  EXPECT_FALSE(engine::readDouble("x"));
}
