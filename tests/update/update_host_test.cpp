// Which update hosts a settings file may name: read by libcurl's URL parser, https only, the
// host alone. A refused one is one line naming the setting, and the value from before stays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpsOrigin.h"
#include "services/Settings.h"

namespace {

struct Host {
  std::string given;
  std::string origin;    // what the settings keep; empty when the host is refused
  const char* why = "";  // part of the refusal
};

const std::vector<Host>& hosts() {
  static const std::vector<Host> table = {
      {"https://example.com", "https://example.com"},
      {"https://example.com/", "https://example.com"},
      {"https://127.0.0.1:8443", "https://127.0.0.1:8443"},
      {"https://[::1]:4433/", "https://[::1]:4433"},
      {"https://127.0.0.1:1", "https://127.0.0.1:1"},
      {"https://127.0.0.1:65535", "https://127.0.0.1:65535"},
      {"https://" + std::string(249, 'h') + ".com", "https://" + std::string(249, 'h') + ".com"},
      {"https://user:secret@127.0.0.1:8", "", "user name or a password"},
      {"https://user@127.0.0.1", "", "user name or a password"},
      {"https://:secret@127.0.0.1", "", "user name or a password"},
      {"https://127.0.0.1:0", "", "port"},
      {"https://127.0.0.1:99999", "", "not an address"},
      {"https://127.0.0.1:abc", "", "not an address"},
      {"https://:8", "", ""},
      {"https://", "", ""},
      {"https://" + std::string(100000, 'a'), "", ""},
      {"https://" + std::string(250, 'h') + ".com", "", "longer than 253"},
      {"http://example.com", "", "not an https address"},
      {"ftp://example.com", "", ""},
      {"example.com", "", ""},
      {"https://example.com/updates", "", "path"},
      {"https://example.com/?x=1", "", "query"},
      {"https://example.com/#top", "", "fragment"},
      {"https://exa mple.com", "", "spaces or control characters"},
      {"https://example.com\n", "", "spaces or control characters"},
      {"", "", "empty"},
      // The parser decodes %XX in a host: the host read would not be the one written.
      {"https://a%25b.example.com", "", "percent sign"},
      {"https://ex%41mple.com", "", "percent sign"},
      {"https://[fe80::1%25eth0]:8443", "", "percent sign"},
      {"https://bücher.example", "", "letters, digits"},
  };
  return table;
}

std::string shortened(const std::string& text) { return text.size() > 60 ? text.substr(0, 60) + "..." : text; }

}  // namespace

TEST(UpdateHost, OnlyAnHttpsHostWithAnOptionalPortIsAnOrigin) {
  for (const Host& host : hosts()) {
    const engine::HttpsOrigin read = engine::readHttpsOrigin(host.given);
    EXPECT_EQ(read.origin, host.origin) << shortened(host.given);
    EXPECT_EQ(read.refusal.empty(), !host.origin.empty()) << shortened(host.given) << ": " << read.refusal;
    EXPECT_NE(read.refusal.find(host.why), std::string::npos) << shortened(host.given) << ": " << read.refusal;
  }
}

TEST(UpdateHost, ARefusedHostIsOneLineNamingTheSettingAndTheEarlierHostStays) {
  for (const Host& host : hosts()) {
    Settings settings;
    settings.updateHost = "https://before.example.com";
    engine::Log::clearLines();
    layOverDocument(settings, nlohmann::json{{"updateHost", host.given}}.dump(), "settings file \"mine.json\"");
    if (!host.origin.empty()) {
      EXPECT_EQ(settings.updateHost, host.origin);
      EXPECT_TRUE(engine::Log::lines().empty()) << shortened(host.given);
      continue;
    }
    EXPECT_EQ(settings.updateHost, "https://before.example.com") << shortened(host.given);
    ASSERT_EQ(engine::Log::lines().size(), 1u) << shortened(host.given);
    const std::string& line = engine::Log::lines()[0].text;
    EXPECT_TRUE(line.starts_with("settings file \"mine.json\": \"updateHost\" is ignored: ")) << line;
    EXPECT_LT(line.size(), 200u) << "the line does not repeat a long host";
  }
}
