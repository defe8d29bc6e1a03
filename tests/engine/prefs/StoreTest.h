#pragma once
// A preference test with a clean log and a folder of its own, where it opens stores.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine::prefs_test {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::clearLines(); }

  std::unique_ptr<PreferenceStore> open() {
    OpenedPreferenceStore opened = PreferenceStore::open(temp_.path());
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
  }

  TempFolder temp_;
};

}  // namespace engine::prefs_test
