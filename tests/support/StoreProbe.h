#pragma once
// The failure point the preference store keeps for tests: a hook that runs before each row of a
// transaction is written. A test kills a child there, or counts the rows of each commit.
#include <functional>
#include <string_view>
#include <utility>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class PreferenceStoreProbe {
 public:
  static void beforeEachRow(PreferenceStore& store, std::function<void(std::string_view key)> hook) {
    store.beforeRowWrite_ = std::move(hook);
  }
};

}  // namespace engine
