/*
 * Checks percentEncode against a table: letters, digits and - . _ ~ stay, and each other byte
 * becomes a percent sign and two uppercase hex digits, so ë gives %C3%AB.
 */
#include <gtest/gtest.h>

#include "engine/platform/PercentEncoding.h"

TEST(PercentEncoding, KeepsOnlyUnreservedCharactersAndEncodesUtf8ByteByByte) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Tarvelo-1.0_beta~x", "Tarvelo-1.0_beta~x"},
      {"I scored 42", "I%20scored%2042"},
      {"Zoë's record: 7", "Zo%C3%AB%27s%20record%3A%207"},
      {"a+b=c&d?e#f/g%h", "a%2Bb%3Dc%26d%3Fe%23f%2Fg%25h"},
      {"line\nnext", "line%0Anext"},
      {"日本", "%E6%97%A5%E6%9C%AC"},
      {"🎯", "%F0%9F%8E%AF"},
      {"", ""},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(engine::percentEncode(text), encoded) << text;
}
