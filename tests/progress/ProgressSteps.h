#pragma once
// Starting the real game on a data folder that already holds chosen values, as a player's file
// (or a hostile one) would, and reading what the game made of them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "support/FlowSteps.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

// A game past its first start, so that the first-run grant leaves the values alone.
inline std::map<std::string, std::int32_t> playedBefore(std::int32_t stage, std::int32_t apples) {
  return {{"FirstTime", 1}, {"Event", 1}, {"Stage", stage}, {"Apple", apples}};
}

inline void storeBeforeStart(const std::string& folder, const std::map<std::string, std::int32_t>& values) {
  engine::OpenedPreferenceStore opened = engine::PreferenceStore::open(folder);
  ASSERT_TRUE(opened.store) << opened.error;
  for (const auto& [key, value] : values) opened.store->setInt(key, value);
}

// The game after a launch on `folder` with `values` stored.
inline std::unique_ptr<PlaySession> launchWith(const std::string& folder,
                                               const std::map<std::string, std::int32_t>& values) {
  storeBeforeStart(folder, values);
  return std::make_unique<PlaySession>(folder, 1);
}
