/*
 * Checks which links Platform::openLink lets through. In a headless run an accepted link is only
 * recorded, while a refused one returns false, logs a single error line with the reason and leaves
 * no record.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "support/Harness.h"

using namespace engine;

TEST(OpenLink, WebLinksOfAnyCaseAreOpenedAndRecordedInAHeadlessRun) {
  testing_support::Harness harness({[](Scene&) {}});
  Platform::clearRecords();
  Log::clearLines();
  const std::vector<std::string> links = {
      "https://example.com/tarvelo",       "http://example.com",     "HTTPS://Example.com/Privacy?lang=de#top",
      "HtTp://shop.example.org:8080/path", "https://例え.jp/ページ",
  };
  for (const std::string& link : links) EXPECT_TRUE(Platform::openLink(link)) << link;
  // The records must equal the input exactly, so the case of the scheme is ignored for the
  // decision but kept in the link.
  EXPECT_EQ(Platform::records().links, links);
  EXPECT_TRUE(Log::lines().empty());
}

TEST(OpenLink, EverythingElseIsRefusedWithOneLineNamingIt) {
  struct Case {
    std::string link;
    const char* reason;
  };
  // Some links break more than one rule, and the expected reason fixes which is told. The one with
  // a leading space is also no full link, yet the space is named, so that test comes first. A
  // scheme must begin with a letter, so 1http counts as no scheme at all rather than as a
  // forbidden one.
  const std::vector<Case> refused = {
      {"", "it is empty"},
      {"example.com", "not a full link"},
      {"/help/rules.html", "not a full link"},
      {"//example.com/page", "not a full link"},
      {"javascript:alert(1)", "only http and https"},
      {"JavaScript:alert(document.cookie)", "only http and https"},
      {"file:///etc/passwd", "only http and https"},
      {"data:text/html,<script>x</script>", "only http and https"},
      {"intent://scan/#Intent;scheme=zxing;end", "only http and https"},
      {"mailto:someone@example.com", "only http and https"},
      {"ftp://example.com/file", "only http and https"},
      {"https:example.com", "names no host"},
      {"https://", "names no host"},
      {"http:///etc/passwd", "names no host"},
      {"https://exa mple.com", "spaces or control"},
      {" https://example.com", "spaces or control"},
      {"https://example.com/\n--flag", "spaces or control"},
      {"1http://example.com", "not a full link"},
  };
  // In the second pass the pointer stays null and no application runs; the refusals must be the
  // same.
  for (bool withApplication : {true, false}) {
    std::unique_ptr<testing_support::Harness> harness;
    if (withApplication) harness = std::make_unique<testing_support::Harness>(Game{[](Scene&) {}});
    Platform::clearRecords();
    for (const Case& bad : refused) {
      Log::clearLines();
      EXPECT_FALSE(Platform::openLink(bad.link)) << bad.link;
      ASSERT_EQ(Log::lines().size(), 1u) << bad.link;
      const Log::Line& line = Log::lines().front();
      EXPECT_EQ(line.level, Log::Level::Error);
      EXPECT_NE(line.text.find(bad.reason), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find('\n'), std::string::npos) << "the line stays one line";
      // A link with a line break cannot appear unchanged in a message of one line, so only the
      // others are looked for in quotes.
      if (bad.link.find('\n') == std::string::npos) {
        EXPECT_NE(line.text.find("\"" + bad.link + "\""), std::string::npos) << line.text;
      }
    }
    EXPECT_TRUE(Platform::records().links.empty());
  }
}
