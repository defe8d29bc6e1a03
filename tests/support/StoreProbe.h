#pragma once
// What the preference store lets tests reach: a hook that runs before each row of a transaction
// is written (a test kills a child there, or counts the rows), and every value it holds.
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
  static const PrefTable& values(const PreferenceStore& store) { return store.values_; }
};

}  // namespace engine
