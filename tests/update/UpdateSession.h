#pragma once
// The real game with its update check pointed at the test's own servers: the settings that name
// the host and the time limits, the trusted certificate, and waits that advance frames.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "support/FlowSteps.h"
#include "../services/ScopedVariable.h"
#include "Certificates.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "layout/GameLayout.h"
#include "screens/ScencManager.h"
#include "services/update.h"
#include "support/TempFolder.h"

namespace update_test {

inline const std::string kOffer = "Canvas/Update/UpdatePanel";
inline const std::string kUpdateButton = kOffer + "/Card/Update";
inline const std::string kBackButton = kOffer + "/Card/Back";
inline const std::string kVersionLabel = "Canvas/MenuPanel/Version";

inline engine::HttpClient& httpOf(PlaySession& game) { return *game.harness().app().http(); }
inline update& checkOf(PlaySession& game) { return *game.object("Canvas/Update")->getComponent<update>(); }
inline bool offerShown(PlaySession& game) { return game.object(kOffer)->activeSelf(); }
inline int errorLines() { return engine::Log::count(engine::Log::Level::Error, ""); }

// Frames of `frameSeconds`, each after a pause that lets a local server move, until `condition`
// holds; false when it never does within a generous limit.
template <class Condition>
bool framesUntil(PlaySession& game, Condition condition, float frameSeconds = testing_support::Harness::kFrameSeconds) {
  for (int frame = 0; frame < 20000; ++frame) {
    if (condition()) return true;
    game.harness().app().frame(frameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

// Until the load's request has ended and the check has done what follows from it.
inline bool settle(PlaySession& game) {
  if (!framesUntil(game, [&] { return httpOf(game).running() == 0; })) return false;
  game.harness().frames(2);
  return true;
}

// A scene load as the game makes them; the new load's check has begun when it returns.
inline void reload(PlaySession& game) {
  ScencManager::instance->ReStart();
  game.harness().frames(2);
}

// Runs of the game whose update check asks `origin`, trusting the test servers' certificate.
class UpdateCheckTest : public ::testing::Test {
 protected:
  // The runs report the version the game's definition names; the cases read it before any run.
  void SetUp() override {
    engine::Log::clearLines();
    engine::Platform::setVersion(tarvelo::gameDefinition().version);
  }

  // For the runs that start after it.
  void useHost(const std::string& origin, double connectSeconds = 5, double timeoutSeconds = 10) {
    std::filesystem::create_directories(config_.file("tarvelo"));
    const nlohmann::json settings = {{"updateHost", origin},
                                     {"updateConnectSeconds", connectSeconds},
                                     {"updateTimeoutSeconds", timeoutSeconds}};
    std::ofstream(config_.file("tarvelo/settings.json"), std::ios::trunc) << settings.dump();
  }

  testing_support::TempFolder config_;
  ScopedVariable configHome_{"XDG_CONFIG_HOME", config_.path()};
  ScopedVariable caFile_{"TARVELO_CA_FILE", serverCertificate().certificateFile};
};

}  // namespace update_test
