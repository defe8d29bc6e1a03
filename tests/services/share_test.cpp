/*
 * Checks the share button from the press to the platform. The desktop build records each step of
 * the Android call sequence, so the tests can compare the steps as text while the clipboard and a
 * mail link stand for the share sheet. The manager's isProcessing flag blocks further shares until
 * the focus returns, or until the next frame if it never left. The recorded calls add up within a
 * test, so a second share is read from where the first one ended.
 */
#include <string>
#include <vector>

#include "support/FlowSteps.h"
#include "ScopedVariable.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/android/AndroidBridge.h"
#include "services/Settings.h"
#include "support/TempFolder.h"

namespace android = engine::android;

namespace {

const char* const kShare = "Canvas/MenuPanel/Share";

// The real game, with no player's settings file to change the store link.
class Share : public ::testing::Test {
 protected:
  testing_support::TempFolder config_;
  ScopedVariable configHome_{"XDG_CONFIG_HOME", config_.path()};
};

std::vector<std::string> callTexts() {
  std::vector<std::string> texts;
  for (const android::BridgeCall& call : android::calls()) texts.push_back(call.text());
  return texts;
}

// Lists class and method of the calls from that index on. Arguments and object numbers are left
// out, so two shares can be compared even if their objects are numbered differently.
std::vector<std::string> methods(size_t from) {
  std::vector<std::string> names;
  for (size_t i = from; i < android::calls().size(); ++i)
    names.push_back(android::calls()[i].className + "." + android::calls()[i].method);
  return names;
}

std::string shareText() { return "Let's Play Tarvelo: " + Settings::current().storeLink; }

}  // namespace

TEST_F(Share, ThePressSendsTheRecommendationThroughTheShareSheetStepByStep) {
  PlaySession game;
  // Comes after the session has started, so that only what the press causes is in the records.
  engine::Platform::clearRecords();
  pressAt(game, kShare);

  // The order matters as much as the calls: subject and text are put into Intent#1 before the
  // chooser wraps it as Intent#2, and it is the chooser that the activity starts. The number after
  // # tells which object a call was made on.
  EXPECT_EQ(callTexts(), (std::vector<std::string>{
                             "android.content.Intent.<init>() -> android.content.Intent#1",
                             R"(android.content.Intent.getStatic("ACTION_SEND") -> "android.intent.action.SEND")",
                             R"(android.content.Intent#1.setAction("android.intent.action.SEND"))",
                             R"(android.content.Intent#1.setType("text/plain"))",
                             R"(android.content.Intent.getStatic("EXTRA_SUBJECT") -> "android.intent.extra.SUBJECT")",
                             R"(android.content.Intent#1.putExtra("android.intent.extra.SUBJECT", "I am in Love with this game"))",
                             R"(android.content.Intent.getStatic("EXTRA_TEXT") -> "android.intent.extra.TEXT")",
                             "android.content.Intent#1.putExtra(\"android.intent.extra.TEXT\", \"" + shareText() + "\")",
                             R"(android.content.Intent.createChooser(android.content.Intent#1, "") -> android.content.Intent#2)",
                             "android.app.Activity.currentActivity() -> android.app.Activity#3",
                             "android.app.Activity#3.startActivity(android.content.Intent#2)",
                         }));
  // The desktop's share sheet: the text on the clipboard and in a new mail.
  EXPECT_EQ(engine::Platform::clipboard(), shareText());
  ASSERT_EQ(engine::Platform::records().links.size(), 1u);
  // Everything in the mail link is percent-encoded: a space is %20, the apostrophe %27, the colon
  // %3A and a slash %2F. Only the start is compared, because the rest depends on the store link.
  EXPECT_TRUE(engine::Platform::records().links[0].starts_with("mailto:?subject=I%20am%20in%20Love%20with%20this%20game&"
                                                               "body=Let%27s%20Play%20Tarvelo%3A%20https%3A%2F%2F"))
      << engine::Platform::records().links[0];
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "android bridge"), 0) << "every call could be made";
}

TEST_F(Share, WhileTheShareSheetHasTheFocusFurtherPressesStartNothing) {
  PlaySession game;
  pressAt(game, kShare);
  const std::vector<std::string> oneShare = methods(0);
  ASSERT_EQ(oneShare.size(), 11u);
  game.harness().app().setFocus(false);  // the share sheet comes up over the game
  game.harness().frames(30);
  // Thirty frames without the focus must not end the share; only the frame after its return does.
  EXPECT_TRUE(game.manager().isProcessing);
  for (int press = 0; press < 3; ++press) {
    // Tries the method directly as well as the button, so the block has to lie in the manager and
    // not just in the button.
    game.manager().ShareText();
    pressAt(game, kShare);
  }
  EXPECT_EQ(android::calls().size(), oneShare.size());

  game.harness().app().setFocus(true);
  game.harness().frames(1);
  EXPECT_FALSE(game.manager().isProcessing);
  pressAt(game, kShare);
  // The first share made 11 calls, so methods(11) lists only the second one.
  EXPECT_EQ(methods(oneShare.size()), oneShare) << "a new share, step by step";
}

TEST_F(Share, WhenTheFocusNeverLeavesTheShareEndsInTheNextFrame) {
  PlaySession game;
  game.manager().ShareText();
  EXPECT_TRUE(game.manager().isProcessing);
  // If the flag waited for a return of the focus that never left, the button would stay dead from
  // here on.
  game.harness().frames(1);
  EXPECT_FALSE(game.manager().isProcessing);
  game.manager().ShareText();
  // Two complete shares of 11 calls each make 22.
  EXPECT_EQ(android::calls().size(), 22u);
}

TEST_F(Share, OnADesktopItSaysTheTextIsOnTheClipboard) {
  const std::string notice = "Canvas/MenuPanel/Copied";
  PlaySession game;
  ASSERT_TRUE(android::usesDesktopStandIns());
  pressAt(game, kShare);
  ASSERT_TRUE(game.object(notice)->activeSelf());
  EXPECT_EQ(textOf(game, notice + "/Caption"), "Copied to the clipboard");
  EXPECT_EQ(engine::Platform::clipboard(), shareText());
  // The notice goes away without a press; two seconds have to be enough for it.
  game.harness().seconds(2.0f);
  EXPECT_FALSE(game.object(notice)->activeSelf());
}
