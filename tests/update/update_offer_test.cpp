// The offer of a newer version: the panel over a paused game, its two buttons, the store page
// it opens, and what stands around it (the loading screen, the promotion panel, reloads, the bot).
#include "LocalServers.h"
#include "UpdateSession.h"
#include "autoplay/AutoPlayer.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "services/DecimalText.h"
#include "services/Settings.h"

using engine::Time::timeScale;
using namespace update_test;

namespace {

constexpr const char* kStorePage = "https://play.example.com/store/apps/details";

class UpdateOffer : public UpdateCheckTest {
 protected:
  // A game whose check has found `version` published, with `link` as the store page.
  std::unique_ptr<PlaySession> offered(const std::string& version = "1.1", const std::string& link = kStorePage) {
    server_.serveUpdate(R"({"APK_Link": ")" + link + R"(", "version": )" + version + "}");
    useHost(server_.origin());
    auto game = std::make_unique<PlaySession>();
    EXPECT_TRUE(framesUntil(*game, [&] { return offerShown(*game); })) << "no offer for version " << version;
    return game;
  }

  HttpsServer server_;
};

}  // namespace

TEST_F(UpdateOffer, ANewerVersionOpensThePanelOverAPausedGameAndEitherButtonResumesIt) {
  ASSERT_EQ(readDecimal(engine::Platform::version()), 1.0f) << "1.1 is weighed against the app's 1.0";
  struct Case {
    const std::string& button;
    bool opensTheStorePage;
  };
  for (const Case& c : {Case{kUpdateButton, true}, Case{kBackButton, false}}) {
    std::unique_ptr<PlaySession> game = offered();
    ASSERT_EQ(engine::Platform::packageId(), Settings::current().packageId) << "the run handed its settings over";
    const std::string storePage = std::string(kStorePage) + "?id=" + engine::Platform::packageId();
    ASSERT_TRUE(offerShown(*game));
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(textOf(*game, kVersionLabel), "version : 1.1");
    game->harness().seconds(1);
    EXPECT_TRUE(offerShown(*game)) << "the offer stays until it is answered";

    pressAt(*game, c.button);
    EXPECT_FALSE(offerShown(*game)) << c.button;
    EXPECT_EQ(timeScale(), 1.0f) << c.button;
    EXPECT_EQ(engine::Platform::records().links,
              c.opensTheStorePage ? std::vector<std::string>{storePage} : std::vector<std::string>{})
        << c.button;

    server_.serveUpdate(R"({"APK_Link": "https://example.com/newer", "version": 9})");
    reload(*game);
    EXPECT_EQ(httpOf(*game).running(), 0u) << "a check that succeeded is not made again";
    game->harness().seconds(1);
    EXPECT_FALSE(offerShown(*game));
  }
  EXPECT_EQ(errorLines(), 0);
}

TEST_F(UpdateOffer, TheStoreLinkIsWrittenAsADebugLine) {
  server_.serveUpdate(std::string(R"({"APK_Link": ")") + kStorePage + R"(", "version": 1.1})");
  useHost(server_.origin());
  PlaySession game;
  engine::Log::setVerbose(true);
  ASSERT_TRUE(settle(game));
  engine::Log::setVerbose(false);
  int linkLines = 0;
  for (const engine::Log::Line& line : engine::Log::lines())
    linkLines += line.level == engine::Log::Level::Debug && line.text == kStorePage;
  EXPECT_EQ(linkLines, 1);
}

TEST_F(UpdateOffer, TheOfferWaitsForTheFirstLoadingScreenWhichCountsDownInGameTime) {
  server_.serveUpdate(R"({"APK_Link": "https://example.com/app", "version": 1.1})");
  useHost(server_.origin());
  PlaySession game;
  // Frames without time hold the loading screen while the answer comes in.
  ASSERT_TRUE(framesUntil(game, [&] { return httpOf(game).running() == 0; }, 0.0f));
  for (int frame = 0; frame < 5; ++frame) game.harness().app().frame(0);
  EXPECT_TRUE(game.object("Canvas/LoadingScreen/Loading")->activeInHierarchy());
  EXPECT_FALSE(offerShown(game));
  EXPECT_EQ(timeScale(), 1.0f);

  ASSERT_TRUE(framesUntil(game, [&] { return offerShown(game); }));
  EXPECT_FALSE(game.object("Canvas/LoadingScreen/Loading")->activeInHierarchy());
  EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(UpdateOffer, ItTakesPressesBeforeThePromotionPanel) {
  std::unique_ptr<PlaySession> game = offered();
  game->manager().GameAd->setActive(true);
  pressAt(*game, kBackButton);
  EXPECT_FALSE(offerShown(*game));
  EXPECT_TRUE(game->manager().GameAd->activeSelf()) << "the press went to the update panel";
}

TEST_F(UpdateOffer, AStoreLinkThatIsNotHttpsIsNeverOpened) {
  for (const char* link : {"http://play.example.com/store", "ftp://example.com/app.apk", "javascript:alert(1)",
                           "file:///etc/passwd", "intent://details#Intent;end", ""}) {
    std::unique_ptr<PlaySession> game = offered("9", link);
    engine::Log::clearLines();
    pressAt(*game, kUpdateButton);
    EXPECT_TRUE(engine::Platform::records().links.empty()) << link;
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "not an https link"), 1) << link;
    EXPECT_FALSE(offerShown(*game)) << link;
    EXPECT_EQ(timeScale(), 1.0f) << link;
  }
}

TEST_F(UpdateOffer, AReloadThatTakesTheOpenOfferAwayLeavesGameTimeRunning) {
  std::unique_ptr<PlaySession> game = offered("2");
  EXPECT_EQ(timeScale(), 0.0f);
  pressAt(*game, "Canvas/MenuPanel/Play");  // under the offer: the press does not reach it
  EXPECT_FALSE(calculation::Playing);
  reload(*game);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(offerShown(*game));
  game->play();
  const float before = game->target().gameObject().transform.localEulerAngles.z;
  game->harness().seconds(0.5f);
  EXPECT_NE(game->target().gameObject().transform.localEulerAngles.z, before) << "play goes on";
}

TEST_F(UpdateOffer, TheAutoplayBotClosesItAndPlays) {
  std::unique_ptr<PlaySession> game = offered("9");
  engine::GameObject& bot = game->scene().create("AutoPlayer");
  bot.addComponent<AutoPlayer>();
  game->scene().keepAcrossLoads(bot);
  ASSERT_TRUE(framesUntil(*game, [&] { return calculation::Playing; }));
  EXPECT_FALSE(offerShown(*game));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(engine::Platform::records().links.empty()) << "the bot declines the offer";
}

namespace {

const std::string kPause = "Canvas/Pause/PausePanel";
const std::string kResume = kPause + "/Card/Resume";
bool pauseShown(PlaySession& game) { return game.object(kPause)->activeSelf(); }

}  // namespace

TEST_F(UpdateOffer, OverThePauseEachHoldsGameTimeUntilItIsAnswered) {
  // The offer comes first, then the window loses the focus during play.
  {
    std::unique_ptr<PlaySession> game = offered();
    game->play();  // under the offer, as a player's earlier press would have started it
    game->harness().app().setFocus(false);
    game->harness().frames(1);
    ASSERT_TRUE(pauseShown(*game));
    game->harness().app().setFocus(true);
    pressAt(*game, kBackButton);
    EXPECT_FALSE(offerShown(*game));
    EXPECT_TRUE(pauseShown(*game));
    EXPECT_EQ(timeScale(), 0.0f) << "the pause still holds it";
    pressAt(*game, kResume);
    EXPECT_EQ(timeScale(), 1.0f);
  }
  // The pause comes first (the focus lost just after a phase began) and the offer lands on it.
  server_.serve("Update_Available.json", "", "503 Service Unavailable");
  useHost(server_.origin());
  PlaySession game;
  ASSERT_TRUE(settle(game));
  game.harness().seconds(3.2f);
  game.play();
  server_.serveUpdate(R"({"APK_Link": "https://example.com/app", "version": 1.1})");
  throwWholePhase(game);
  game.harness().seconds(1.25f);  // the next phase loads and asks again
  game.harness().app().setFocus(false);
  game.harness().frames(1);
  ASSERT_TRUE(pauseShown(game));
  ASSERT_TRUE(framesUntil(game, [&] { return offerShown(game); }));
  pressAt(game, kBackButton);
  EXPECT_TRUE(pauseShown(game));
  EXPECT_EQ(timeScale(), 0.0f);
  game.harness().app().setFocus(true);
  pressAt(game, kResume);
  EXPECT_EQ(timeScale(), 1.0f);
}
