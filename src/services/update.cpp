#include "services/update.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/app/HttpGet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "screens/loadingPanel.h"
#include "services/DecimalText.h"
#include "services/Settings.h"
#include "services/UpdateData.h"

namespace {

constexpr const char* kHoldReason = "update offer";

// The settings hold the host as an origin without a trailing "/".
std::string updateAddress() { return Settings::current().updateHost + "/Update_Available.json"; }

engine::HttpLimits updateLimits() {
  const Settings& settings = Settings::current();
  auto milliseconds = [](float seconds) { return std::chrono::milliseconds(std::lround(seconds * 1000)); };
  engine::HttpLimits limits;
  limits.connectTimeout = milliseconds(settings.updateConnectSeconds);
  limits.totalTimeout = milliseconds(settings.updateTimeoutSeconds);
  return limits;
}

// The store link comes from the network: only an https page may be opened with it.
bool isHttpsLink(std::string_view link) {
  constexpr std::string_view kScheme = "https://";
  if (link.size() < kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(link[i])) != kScheme[i]) return false;
  return true;
}

}  // namespace

void update::start() {
  if (IsChecked) return;
  if (Settings::current().updateHost.empty()) {
    // Nobody to ask: the check is not configured for this run.
    if (!NotConfiguredTold) engine::Log::debug("update check: no update host is set, so no check is made");
    NotConfiguredTold = true;
    return;
  }
  startCoroutine(CheckSequence());
}

// A scene load that takes the open offer away must not leave the game paused for good.
void update::onDestroy() { engine::Time::release(kHoldReason); }

engine::Coroutine update::CheckSequence() {
  engine::HttpRequest request = engine::httpGet(updateAddress(), updateLimits());
  co_await engine::WaitUntil{[&request] { return request.finished(); }};
  const engine::HttpResponse& response = request.response();
  if (!response.ok) {
    engine::Log::error(engine::printable(response.error));
    co_return;
  }
  const std::optional<UpdateData> data = readUpdateData(response.body);
  if (!data) co_return;
  engine::Log::debug(engine::printable(data->APK_Link));
  AppLink = data->APK_Link;
  if (engine::present(*this, "version", version)) version->text = "version : " + shortestDecimal(data->version);
  const std::optional<float> own = readDecimal(appVersion);
  if (!own) co_return;
  if (data->version > *own) {
    // The first load's loading screen lies over the panel and counts down in game time, which
    // the offer stops: the offer waits until it is gone.
    co_await engine::WaitUntil{[] { return loadingPanel::started; }};
    showOffer();
  }
  IsChecked = true;
}

engine::GameObject* update::panel() const {
  engine::GameObject& holder = gameObject();
  return holder.childCount() > 0 ? &holder.child(0) : nullptr;
}

void update::showOffer() {
  if (engine::GameObject* shown = panel()) shown->setActive(true);
  engine::Time::hold(kHoldReason);
}

void update::closeOffer() {
  engine::Time::release(kHoldReason);
  if (engine::GameObject* shown = panel()) shown->setActive(false);
}

void update::OnClickUpdate() {
  closeOffer();
  if (!isHttpsLink(AppLink)) {
    engine::Log::error("the update's store link is not an https link, so it is not opened");
    return;
  }
  engine::Platform::openLink(AppLink + "?id=" + engine::Platform::packageId());
}

void update::OnClickBack() { closeOffer(); }

void update::requiredRefs(engine::RequiredRefs& refs) const { refs.need("version", version); }
