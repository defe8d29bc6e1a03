#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "layout/GameLayout.h"
#include "engine/platform/Platform.h"
#include "support/ShippedAssets.h"
#include "services/DecimalText.h"
#include "services/Settings.h"
#include "services/UpdateData.h"
#include "support/TempFolder.h"

TEST(UpdateData, MembersAreReadByNameAndAnythingElseIsIgnored) {
  struct Case {
    const char* body;
    std::string link;
    float version;
  };
  for (const Case& c : {
           Case{R"({"APK_Link": "https://example.com/app", "version": 1.5})", "https://example.com/app", 1.5f},
           Case{R"({"version": 2, "APK_Link": "x", "notes": [1, {"a": null}]})", "x", 2.0f},
           Case{R"({"version": 1.1})", "", 1.1f},
           Case{R"({"APK_Link": "https://example.com/app"})", "https://example.com/app", 0.0f},
           Case{R"({})", "", 0.0f},
           Case{R"({"APK_Link": 7, "version": "9"})", "", 0.0f},
           Case{R"({"apk_link": "https://example.com/app", "Version": 3})", "", 0.0f},
           Case{"\xEF\xBB\xBF{\"version\": 4}", "", 4.0f},
       }) {
    const std::optional<UpdateData> data = readUpdateData(c.body);
    ASSERT_TRUE(data) << c.body;
    EXPECT_EQ(data->APK_Link, c.link) << c.body;
    EXPECT_EQ(data->version, c.version) << c.body;
  }
}

TEST(UpdateData, ABodyThatIsNotOneJsonObjectReadsAsNothing) {
  for (const char* body : {"", "<html>Not here</html>", "[1.5]", "\"1.5\"", "1.5", "null", R"({"version": 1.1)",
                           R"({"version": 1.1} {"version": 2})"})
    EXPECT_FALSE(readUpdateData(body)) << body;
}

TEST(UpdateData, AVersionBeyondAFloatIsInfinite) {
  EXPECT_EQ(readUpdateData(R"({"version": 1e300})")->version, std::numeric_limits<float>::infinity());
  EXPECT_EQ(readUpdateData(R"({"version": -1e300})")->version, -std::numeric_limits<float>::infinity());
}

TEST(DecimalText, VersionStringsReadAsOneDecimalNumberOrNotAtAll) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  for (const Case& c : {Case{"1.0", 1.0f}, Case{"1.1", 1.1f}, Case{"2", 2.0f}, Case{"10.25", 10.25f},
                        Case{"0.5", 0.5f}, Case{"1.0.0", std::nullopt}, Case{"", std::nullopt},
                        Case{"v1.0", std::nullopt}, Case{"1.0 beta", std::nullopt}, Case{" 1.0", std::nullopt},
                        Case{"1e3", std::nullopt}, Case{"-1.5", -1.5f}, Case{".5", 0.5f},
                        Case{"3.", 3.0f}, Case{"inf", std::nullopt}, Case{"nan", std::nullopt},
                        Case{"+1", std::nullopt}, Case{"-", std::nullopt}, Case{".", std::nullopt},
                        Case{"1..2", std::nullopt}})
    EXPECT_EQ(readDecimal(c.text), c.value) << c.text;
}

TEST(DecimalText, TheAppsOwnVersionReadsAsADecimalNumber) {
  // The game's definition names the version; each run of it reports that one.
  engine::Platform::setVersion(tarvelo::gameDefinition().version);
  EXPECT_TRUE(readDecimal(engine::Platform::version())) << engine::Platform::version();
}

TEST(DecimalText, VersionsAreWrittenInTheirShortestDecimalForm) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c : {Case{2.0f, "2"}, Case{1.1f, "1.1"}, Case{1.5f, "1.5"}, Case{0.0f, "0"}, Case{10.25f, "10.25"},
                        Case{0.1f, "0.1"}, Case{-3.0f, "-3"}, Case{1e10f, "10000000000"}, Case{1e-7f, "0.0000001"}})
    EXPECT_EQ(shortestDecimal(c.value), c.text) << c.text;
}

TEST(UpdateSettings, TheHostIsAnHttpsOriginAndTheTimesArePlausible) {
  testing_support::TempFolder folder;
  const std::string file = folder.file("settings.json");
  const Settings shipped = loadSettings(testing_support::shippedAssets() / "settings.json", std::nullopt, std::nullopt);
  EXPECT_EQ(shipped.updateHost, "") << "the game ships with no update host";
  EXPECT_EQ(shipped.updateConnectSeconds, 5.0f);
  EXPECT_EQ(shipped.updateTimeoutSeconds, 10.0f);

  struct Case {
    const char* json;
    std::string host;
    float connect;
    float total;
    int refused;  // members turned down, one warning each
  };
  for (const Case& c : {
           Case{R"({"updateHost": "https://127.0.0.1:4433", "updateConnectSeconds": 0.5, "updateTimeoutSeconds": 2})",
                "https://127.0.0.1:4433", 0.5f, 2.0f, 0},
           Case{R"({"updateHost": "https://updates.example.org/"})", "https://updates.example.org", 5.0f, 10.0f, 0},
           Case{R"({"updateHost": "http://example.org"})", "", 5.0f, 10.0f, 1},
           Case{R"({"updateHost": "https://example.org/path"})", "", 5.0f, 10.0f, 1},
           Case{R"({"updateHost": "https://example.org?q=1"})", "", 5.0f, 10.0f, 1},
           Case{R"({"updateHost": "https://"})", "", 5.0f, 10.0f, 1},
           Case{R"({"updateHost": 4, "updateConnectSeconds": 0, "updateTimeoutSeconds": 1e9})", "",
                5.0f, 10.0f, 3},
           Case{R"({"updateConnectSeconds": "5", "updateTimeoutSeconds": -1})", "", 5.0f, 10.0f, 2},
       }) {
    std::ofstream(file, std::ios::trunc) << c.json;
    engine::Log::clearLines();
    const Settings settings = loadSettings(testing_support::shippedAssets() / "settings.json", std::nullopt, file);
    EXPECT_EQ(settings.updateHost, c.host) << c.json;
    EXPECT_EQ(settings.updateConnectSeconds, c.connect) << c.json;
    EXPECT_EQ(settings.updateTimeoutSeconds, c.total) << c.json;
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, "is ignored"), c.refused) << c.json;
  }
}
