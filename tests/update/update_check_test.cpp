// What each answer of the update host leads to: the label, a later load's retry or none, the
// error line of a failed request, and a request that never ends while the game goes on.
#include "LocalServers.h"
#include "UpdateSession.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "services/Settings.h"

using namespace update_test;

namespace {

class UpdateCheck : public UpdateCheckTest {
 protected:
  // The check of a new load finds a newer version: proof that it asked again.
  void expectARetryOnTheNextLoad(PlaySession& game, const std::string& why) {
    server_.serveUpdate(R"({"APK_Link": "https://example.com/app", "version": 9})");
    reload(game);
    EXPECT_TRUE(framesUntil(game, [&] { return offerShown(game); })) << why;
  }
  void expectNoRequestOnTheNextLoad(PlaySession& game, const std::string& why) {
    server_.serveUpdate(R"({"APK_Link": "https://example.com/app", "version": 9})");
    reload(game);
    EXPECT_EQ(httpOf(game).running(), 0u) << why;
    game.harness().seconds(4);
    EXPECT_FALSE(offerShown(game)) << why;
  }

  HttpsServer server_;
};

}  // namespace

TEST_F(UpdateCheck, AnEqualVersionShowsOnlyTheLabelAndLaterLoadsAskNoMore) {
  server_.serveUpdate(R"({"APK_Link": "https://example.com/app", "version": )" + engine::Platform::version() + "}");
  useHost(server_.origin());
  PlaySession game;
  ASSERT_TRUE(settle(game));
  EXPECT_EQ(textOf(game, kVersionLabel), "version : 1");
  game.harness().seconds(4);
  EXPECT_FALSE(offerShown(game));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  for (int load = 0; load < 3; ++load) expectNoRequestOnTheNextLoad(game, "load " + std::to_string(load));
  EXPECT_EQ(textOf(game, kVersionLabel), "") << "a new load's label starts empty";
  EXPECT_EQ(errorLines(), 0);
}

TEST_F(UpdateCheck, TheLabelWritesThePublishedVersionInItsShortestForm) {
  struct Case {
    const char* published;
    const char* label;
    bool offered;
  };
  useHost(server_.origin());
  for (const Case& c : {Case{"2", "version : 2", true}, Case{"2.0", "version : 2", true},
                        Case{"1.50", "version : 1.5", true}, Case{"10.25", "version : 10.25", true},
                        Case{"1e1", "version : 10", true}, Case{"0.5", "version : 0.5", false},
                        Case{"-1", "version : -1", false}}) {
    server_.serveUpdate(std::string(R"({"version": )") + c.published + "}");
    PlaySession game;
    ASSERT_TRUE(settle(game)) << c.published;
    EXPECT_EQ(textOf(game, kVersionLabel), c.label) << c.published;
    if (c.offered) {
      EXPECT_TRUE(framesUntil(game, [&] { return offerShown(game); })) << c.published;
    }
  }
}

TEST_F(UpdateCheck, WhileTheHostFailsEachLoadWritesOneErrorLineUntilACheckSucceeds) {
  server_.serve("Update_Available.json", "down for maintenance", "503 Service Unavailable");
  useHost(server_.origin());
  PlaySession game;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(settle(game));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: the server answered with status 503\n")
      << "one line, with one prefix";
  ASSERT_EQ(errorLines(), 1);
  for (int load = 2; load <= 3; ++load) {
    reload(game);
    ASSERT_TRUE(settle(game));
    EXPECT_EQ(errorLines(), load);
  }

  server_.serveUpdate(R"({"APK_Link": "https://example.com/app", "version": 1})");
  reload(game);
  ASSERT_TRUE(settle(game));
  EXPECT_EQ(textOf(game, kVersionLabel), "version : 1");
  reload(game);
  EXPECT_EQ(httpOf(game).running(), 0u) << "no request once one has succeeded";
  game.harness().seconds(1);
  EXPECT_EQ(errorLines(), 3);
}

// The debug line it writes instead is in program_run_test.cpp.
TEST_F(UpdateCheck, WithNoHostSetNoLoadMakesARequest) {
  PlaySession game;  // the shipped settings, and no file of the player's
  for (int load = 0; load < 3; ++load) {
    game.harness().seconds(1);
    reload(game);
  }
  EXPECT_EQ(Settings::current().updateHost, "");
  EXPECT_TRUE(httpOf(game).heldBack().empty()) << "nothing was asked of any machine";
  EXPECT_EQ(httpOf(game).running(), 0u);
  EXPECT_EQ(errorLines(), 0);
  EXPECT_EQ(textOf(game, kVersionLabel), "");
}

TEST_F(UpdateCheck, AForgedStoreLinkIsLoggedAsOneHarmlessLine) {
  server_.serveUpdate(R"({"APK_Link": "https://example.com/app\nError: forged\u001b[2K\r", "version": 1})");
  useHost(server_.origin());
  PlaySession game;
  engine::Log::setVerbose(true);  // before the answer comes
  ASSERT_TRUE(settle(game));
  engine::Log::setVerbose(false);
  ASSERT_EQ(engine::Log::count(engine::Log::Level::Debug, "https://example.com/app"), 1);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Debug, R"(https://example.com/app\x0AError: forged\x1B[2K\x0D)"), 1);
  EXPECT_EQ(errorLines(), 0);
  for (const engine::Log::Line& line : engine::Log::lines())
    for (char c : line.text) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line.text;
}

TEST_F(UpdateCheck, ABodyThatIsNotAJsonObjectEndsTheCheckAndTheNextLoadTriesAgain) {
  useHost(server_.origin());
  for (const char* body : {"<html><body>Not Found</body></html>", "", "[1.5]", "\"9\"", "9", R"({"version": 9)"}) {
    server_.serveUpdate(body);
    PlaySession game;
    ASSERT_TRUE(settle(game)) << body;
    game.harness().seconds(4);
    EXPECT_FALSE(offerShown(game)) << body;
    EXPECT_EQ(textOf(game, kVersionLabel), "") << body;
    EXPECT_EQ(errorLines(), 0) << body;
    expectARetryOnTheNextLoad(game, body);
  }
}

TEST_F(UpdateCheck, AnAppVersionThatDoesNotReadKeepsTheLabelAndLinkButOffersNothing) {
  server_.serveUpdate(R"({"APK_Link": "https://example.com/app", "version": 9})");
  useHost(server_.origin());
  PlaySession game;
  checkOf(game).appVersion = "1.0.0";
  ASSERT_TRUE(settle(game));
  game.harness().seconds(4);
  EXPECT_FALSE(offerShown(game));
  EXPECT_EQ(textOf(game, kVersionLabel), "version : 9");
  checkOf(game).OnClickUpdate();
  EXPECT_EQ(engine::Platform::records().links,
            std::vector<std::string>{"https://example.com/app?id=" + engine::Platform::packageId()})
      << "the link was kept";
  expectARetryOnTheNextLoad(game, "the app's own version reads");
}

TEST_F(UpdateCheck, MissingMembersReadAsNoLinkAndVersionZero) {
  server_.serveUpdate(R"({"notes": "nothing new"})");
  useHost(server_.origin());
  PlaySession game;
  ASSERT_TRUE(settle(game));
  EXPECT_EQ(textOf(game, kVersionLabel), "version : 0");
  checkOf(game).OnClickUpdate();
  EXPECT_TRUE(engine::Platform::records().links.empty());
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "not an https link"), 1);
  expectNoRequestOnTheNextLoad(game, "the check succeeded");
}

TEST_F(UpdateCheck, ABodyOver64KiBIsAFailedRequest) {
  useHost(server_.origin());
  const std::string update = R"({"APK_Link": "https://example.com/app", "version": 9})";
  auto padded = [&](size_t bytes) { return update + std::string(bytes - update.size(), ' '); };
  auto length = [](size_t bytes) { return "Content-Length: " + std::to_string(bytes) + "\r\n"; };
  struct Case {
    size_t bytes;
    bool lengthTold;
  };
  for (Case c : {Case{65536, false}, Case{65537, false}, Case{65536, true}, Case{65537, true}}) {
    const std::string which = std::to_string(c.bytes) + (c.lengthTold ? " bytes, told" : " bytes");
    server_.serve("Update_Available.json", padded(c.bytes), "200 OK", c.lengthTold ? length(c.bytes) : "");
    engine::Log::clearLines();
    PlaySession game;
    ASSERT_TRUE(settle(game)) << which;
    if (c.bytes <= 64 * 1024) {
      EXPECT_EQ(errorLines(), 0) << which;
      EXPECT_TRUE(framesUntil(game, [&] { return offerShown(game); })) << which;
    } else {
      EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "the response is longer than 65536 bytes"), 1)
          << which;
      EXPECT_EQ(textOf(game, kVersionLabel), "") << which;
    }
  }
}

TEST_F(UpdateCheck, AnUntrustedCertificateIsAFailedRequest) {
  ScopedVariable stranger("TARVELO_CA_FILE", strangerCertificate().certificateFile);
  server_.serveUpdate(R"({"APK_Link": "https://example.com/app", "version": 9})");
  useHost(server_.origin());
  PlaySession game;
  for (int load = 1; load <= 2; ++load) {
    ASSERT_TRUE(settle(game));
    EXPECT_EQ(errorLines(), load);
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "certificate"), load);
    EXPECT_EQ(textOf(game, kVersionLabel), "");
    reload(game);
  }
}

TEST_F(UpdateCheck, WhileAServerSaysNothingTheGameGoesOnUntilTheRequestTimesOut) {
  SilentListener silent;
  {
    useHost(silent.origin(), 60, 60);
    PlaySession game;
    const double before = engine::Time::time();
    game.harness().seconds(2);
    EXPECT_GE(engine::Time::time() - before, 1.99) << "game time went on";
    EXPECT_EQ(httpOf(game).running(), 1u) << "the request is still waiting";
    EXPECT_EQ(errorLines(), 0);
  }
  useHost(silent.origin(), 0.2, 0.3);
  PlaySession game;
  ASSERT_TRUE(framesUntil(game, [&] { return errorLines() == 1; }));
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "timeout"), 1);
}

TEST_F(UpdateCheck, ReloadsAndTheEndOfTheRunWhileARequestIsPendingAreSafe) {
  SilentListener silent;
  useHost(silent.origin());
  PlaySession game;
  for (int load = 0; load < 3; ++load) {
    game.harness().frames(5);
    EXPECT_EQ(httpOf(game).running(), 1u) << "one request per load";
    reload(game);
  }
  EXPECT_EQ(httpOf(game).running(), 1u);
  game.harness().stop();
  EXPECT_EQ(errorLines(), 0);
}

TEST_F(UpdateCheck, HeadlessRunsHoldBackARequestForAnotherMachine) {
  useHost("https://example.com");
  PlaySession game;
  reload(game);
  game.harness().seconds(4);
  EXPECT_EQ(httpOf(game).heldBack(), std::vector<std::string>(2, "https://example.com/Update_Available.json"));
  EXPECT_EQ(httpOf(game).running(), 0u);
  EXPECT_EQ(errorLines(), 0) << "no request left the machine, so none failed";
  EXPECT_FALSE(offerShown(game));
}
