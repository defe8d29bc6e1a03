// The game manager's part in the app services: sharing the game through the phone's share sheet,
// and the earn-apples hook that reaches the advertising hooks.
#include "engine/platform/android/AndroidBridge.h"
#include "gameplay/Manager.h"
#include "services/AdManager.h"
#include "services/Settings.h"

namespace android = engine::android;

namespace {

constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kSubject = "I am in Love with this game";
constexpr const char* kTextBeforeLink = "Let's Play Tarvelo: ";

// A send intent of plain text, offered through the share sheet's chooser.
void sendShareIntent() {
  android::ObjectRef intent = android::newObject(kIntent);
  if (!intent) return;
  intent->call("setAction", {android::getStatic(kIntent, "ACTION_SEND")});
  intent->call("setType", {"text/plain"});
  intent->call("putExtra", {android::getStatic(kIntent, "EXTRA_SUBJECT"), kSubject});
  intent->call("putExtra", {android::getStatic(kIntent, "EXTRA_TEXT"), kTextBeforeLink + Settings::current().storeLink});
  android::ObjectRef chooser = android::callStatic(kIntent, "createChooser", {intent, ""});
  android::currentActivity()->call("startActivity", {chooser});
}

}  // namespace

void Manager::ShareText() {
  if (!isProcessing) startCoroutine(ShareSequence());
}

// The share sheet takes the focus from the app; a share has ended when the focus comes back.
engine::Coroutine Manager::ShareSequence() {
  isProcessing = true;
  sendShareIntent();
  co_await engine::WaitUntil{[this] { return isFocus; }};
  isProcessing = false;
}

void Manager::onClickGetcoin(engine::GameObject& Panel) {
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowRewarded(Panel);
}
