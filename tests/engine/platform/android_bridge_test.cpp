/*
 * Runs the Android bridge on the desktop, where each call on a Java class is recorded as one line
 * of text and a finished share becomes a mailto link plus a copy on the clipboard. The share
 * helper makes the calls in the order a share needs: make the Intent, fill it, wrap it if asked,
 * start the activity. The tests then compare what the bridge, the platform records and the log
 * hold. These three are shared by the whole program, so the fixture empties them before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/android/AndroidBridge.h"
#include "support/Harness.h"

using namespace engine;
using android::ObjectRef;

namespace {

const std::string kIntent = "android.content.Intent";

class AndroidBridge : public ::testing::Test {
 protected:
  // harness_ is a member and so is built before SetUp runs; clearing here also drops whatever its
  // start logged or recorded. The expected texts count on object numbers that begin at 1 in each
  // test.
  void SetUp() override {
    android::clearCalls();
    Platform::clearRecords();
    Log::clearLines();
  }

  // Keeps the order of the calls, so one comparison checks both what was called and when.
  std::vector<std::string> callTexts() const {
    std::vector<std::string> texts;
    for (const android::BridgeCall& call : android::calls()) texts.push_back(call.text());
    return texts;
  }

  testing_support::Harness harness_{Game{[](Scene&) {}}};
};

// The share sequence as the game's share button makes it on Android.
void share(const std::string& subject, const std::string& text, bool throughChooser) {
  ObjectRef intent = android::newObject(kIntent);
  intent->call("setAction", {android::getStatic(kIntent, "ACTION_SEND")});
  intent->call("setType", {"text/plain"});
  // An empty subject makes neither the field lookup nor the putExtra call, which is why the link
  // then has no subject part at all rather than an empty one.
  if (!subject.empty()) intent->call("putExtra", {android::getStatic(kIntent, "EXTRA_SUBJECT"), subject});
  intent->call("putExtra", {android::getStatic(kIntent, "EXTRA_TEXT"), text});
  // createChooser returns a second Intent around the first. Without a chooser the share Intent
  // itself is started, so startActivity has to accept both kinds.
  ObjectRef shown =
      throughChooser ? android::callStatic(kIntent, "createChooser", {intent, "Share your score"}) : intent;
  android::currentActivity()->call("startActivity", {shown});
}

}  // namespace

TEST_F(AndroidBridge, AShareIsRecordedInOrderAndOnTheDesktopMailsTheTextAndCopiesIt) {
  const std::string text = "I hit 42 apples in Zoë's café — beat that? https://example.com/t";
  share("Tarvelo: a new record", text, true);

  // Object numbers run on across classes: the share is Intent#1, the chooser Intent#2 and the
  // activity Activity#3. A getStatic line stands before the call that uses its value, because
  // arguments are evaluated before the call is made.
  EXPECT_EQ(
      callTexts(),
      (std::vector<std::string>{
          "android.content.Intent.<init>() -> android.content.Intent#1",
          R"(android.content.Intent.getStatic("ACTION_SEND") -> "android.intent.action.SEND")",
          R"(android.content.Intent#1.setAction("android.intent.action.SEND"))",
          R"(android.content.Intent#1.setType("text/plain"))",
          R"(android.content.Intent.getStatic("EXTRA_SUBJECT") -> "android.intent.extra.SUBJECT")",
          R"(android.content.Intent#1.putExtra("android.intent.extra.SUBJECT", "Tarvelo: a new record"))",
          R"(android.content.Intent.getStatic("EXTRA_TEXT") -> "android.intent.extra.TEXT")",
          "android.content.Intent#1.putExtra(\"android.intent.extra.TEXT\", \"" + text + "\")",
          R"(android.content.Intent.createChooser(android.content.Intent#1, "Share your score") -> android.content.Intent#2)",
          "android.app.Activity.currentActivity() -> android.app.Activity#3",
          "android.app.Activity#3.startActivity(android.content.Intent#2)",
      }));
  // Index 2 follows the constructor and the ACTION_SEND lookup. Arguments are kept as literals, so
  // a string carries its own quotes.
  const android::BridgeCall& setAction = android::calls()[2];
  EXPECT_EQ(setAction.className, kIntent);
  EXPECT_EQ(setAction.object, 1);
  EXPECT_EQ(setAction.method, "setAction");
  EXPECT_EQ(setAction.arguments, (std::vector<std::string>{"\"android.intent.action.SEND\""}));

  // The clipboard gets the text as it was given, while the link gets it encoded byte by byte: the
  // dash is three bytes in UTF-8 and becomes %E2%80%94.
  EXPECT_EQ(Platform::clipboard(), text);
  EXPECT_EQ(Platform::records().links,
            (std::vector<std::string>{"mailto:?subject=Tarvelo%3A%20a%20new%20record&body=I%20hit%2042%20apples%20in%20"
                                      "Zo%C3%AB%27s%20caf%C3%A9%20%E2%80%94%20beat%20that%3F%20https%3A%2F%2F"
                                      "example.com%2Ft"}));
  EXPECT_TRUE(Log::lines().empty());
}

TEST_F(AndroidBridge, ShareLinksLeaveOutAMissingSubjectAndWorkWithoutAChooser) {
  struct Case {
    std::string subject;
    std::string text;
    bool throughChooser;
    std::string link;
  };
  // The second text holds a percent sign and an ampersand: left bare in the link, the ampersand
  // would end the body, so they must come out as %25 and %26.
  const std::vector<Case> cases = {
      {"", "Score: 7", true, "mailto:?body=Score%3A%207"},
      {"Hi", "100% & more", false, "mailto:?subject=Hi&body=100%25%20%26%20more"},
      {"", "Line one\nSay \"hi\"\t", true, "mailto:?body=Line%20one%0ASay%20%22hi%22%09"},
  };
  for (const Case& each : cases) {
    Platform::clearRecords();
    share(each.subject, each.text, each.throughChooser);
    EXPECT_EQ(Platform::records().links, std::vector<std::string>{each.link});
    EXPECT_EQ(Platform::clipboard(), each.text);
  }
  // Each case began with fresh records. The recorded call writes the text as a literal, on one line.
  std::vector<std::string> texts = callTexts();
  EXPECT_NE(
      std::find(texts.begin(), texts.end(),
                R"(android.content.Intent#1.putExtra("android.intent.extra.TEXT", "Line one\nSay \"hi\"\u0009"))"),
      texts.end());
  EXPECT_TRUE(Log::lines().empty());
}

TEST_F(AndroidBridge, ACallThatCannotBeMadeLogsOneLineWithTheCallAndDoesNothing) {
  // These objects are made before the loop, so their calls do not count towards any case. The
  // first has an action other than sharing, the second is a share that never gets a text.
  ObjectRef view = android::newObject(kIntent, {"android.intent.action.VIEW"});
  ObjectRef silentShare = android::newObject(kIntent, {"android.intent.action.SEND"});
  ObjectRef activity = android::currentActivity();
  Platform::setClipboard("kept");
  struct Case {
    std::function<void()> call;
    const char* line;
  };
  // Each entry makes exactly one bridge call and gives a part of the line it must log. A refused
  // call that returns something gives null or an empty string, which the entry checks itself.
  const std::vector<Case> cases = {
      {[] { EXPECT_EQ(android::newObject("android.content.Intnet"), nullptr); },
       "android.content.Intnet.<init>(): there is no such class here"},
      {[] { EXPECT_EQ(android::newObject("android.app.Activity"), nullptr); }, "cannot be made here"},
      {[] {
         EXPECT_EQ(android::newObject(kIntent, {"a", "b"}), nullptr);
       },
       "takes nothing or an action"},
      {[&] { view->call("setFlags", {"1"}); },
       R"(android.content.Intent#1.setFlags("1"): the class has no such method)"},
      {[&] { view->call("setType"); }, "setType(): it takes one String"},
      {[&] {
         view->call("putExtra", {"key", ObjectRef()});
       },
       R"(putExtra("key", null): its value is null)"},
      {[] { EXPECT_EQ(android::getStatic(kIntent, "ACTION_VIEW"), ""); }, "no such field"},
      {[] {
         EXPECT_EQ(android::callStatic(kIntent, "createChooser", {"not an intent", "t"}), nullptr);
       },
       "takes an Intent and a title"},
      {[] { EXPECT_EQ(android::callStatic(kIntent, "parseUri", {"x"}), nullptr); }, "no such method"},
      {[&] { activity->call("startActivity", {view}); }, "only sharing (android.intent.action.SEND)"},
      {[&] { activity->call("startActivity", {silentShare}); }, "the share has no text"},
      {[&] { activity->call("startActivity", {"https://example.com"}); }, "it takes an Intent"},
  };
  for (const Case& bad : cases) {
    Log::clearLines();
    const size_t callsBefore = android::calls().size();
    bad.call();
    // This has to be an ASSERT: front() on an empty list would be undefined behaviour.
    ASSERT_EQ(Log::lines().size(), 1u) << bad.line;
    EXPECT_EQ(Log::lines().front().level, Log::Level::Error);
    EXPECT_NE(Log::lines().front().text.find(bad.line), std::string::npos) << Log::lines().front().text;
    EXPECT_EQ(android::calls().size(), callsBefore + 1) << "a refused call is still part of the sequence";
  }
  // Three of the cases reached startActivity, so a refusal that came only after the copy or the
  // link would show here.
  EXPECT_TRUE(Platform::records().links.empty());
  EXPECT_EQ(Platform::clipboard(), "kept");
}
