/*
 * Checks that printable makes one visible line of any text: control characters and bytes that are
 * not valid UTF-8 become \xNN escapes, a backslash is doubled so that it can't pass for an escape,
 * and other characters stay as they are.
 */
#include <gtest/gtest.h>

#include "engine/core/Printable.h"

TEST(Printable, OutsideTextStandsOnOneLineAndDrivesNoTerminal) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"https://example.com/app", "https://example.com/app"},
      {"line\nError: forged", "line\\x0AError: forged"},
      {"\x1b[2K\r\t", "\\x1B[2K\\x0D\\x09"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"back\\slash", "back\\\\slash"},
      {"Bahasa Indonesia, Русский, 日本語", "Bahasa Indonesia, Русский, 日本語"},
      {std::string("\xC2\x9B") + "31m", "\\xC2\\x9B31m"},  // a C1 control in UTF-8
      {"\xFF\xC3(", "\\xFF\\xC3("},         // not UTF-8
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\x7f", "\\x7F"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::printable(c.text), c.shown) << c.shown;
}

TEST(Printable, LongTextIsCutWithoutSplittingAnEscapeOrACharacter) {
  EXPECT_EQ(engine::printable(std::string(200, 'a')), std::string(200, 'a'));
  EXPECT_EQ(engine::printable(std::string(201, 'a')), std::string(200, 'a') + "...");
  EXPECT_EQ(engine::printable(std::string(100000, '\n')).size(), 200u + 3u) << "50 whole escapes of 4 bytes";
  // The limit counts bytes of output without the dots: "ab" takes 2, so the next character needs a
  // limit of 5.
  EXPECT_EQ(engine::printable("ab日本", 4), "ab...") << "a character of 3 bytes does not fit in 2";
  EXPECT_EQ(engine::printable("ab日本", 5), "ab日...");
}
