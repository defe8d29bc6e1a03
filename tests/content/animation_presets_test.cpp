// The states the layout shares between its animators and its loads are the presets' own, for
// each home apart, and come afresh from a file read again.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/State.h"
#include "layout/AnimationPresets.h"
#include "services/ContentFile.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec3;
using engine::anim::State;
using testing_support::shippedAssets;

// Compares name, looping and the time and value of every key. The counts are ASSERTs because the
// loops index both sides by one position; a failed one leaves this helper only, and the calling
// test carries on.
void expectSameKeys(const State& actual, const State& expected) {
  EXPECT_EQ(actual.name(), expected.name());
  EXPECT_EQ(actual.loops(), expected.loops());
  ASSERT_EQ(actual.tracks().size(), expected.tracks().size());
  for (size_t at = 0; at < actual.tracks().size(); ++at) {
    const auto& got = actual.tracks()[at].keys();
    const auto& want = expected.tracks()[at].keys();
    ASSERT_EQ(got.size(), want.size());
    for (size_t key = 0; key < got.size(); ++key) {
      EXPECT_EQ(got[key].time, want[key].time);
      EXPECT_EQ(got[key].value, want[key].value);
    }
  }
}

// Loading replaces the presets for the whole process, since they are reached through static calls.
// Each test therefore loads the file it needs first and relies on nothing an earlier test left.
void loadPresets(const std::filesystem::path& assets) {
  ContentFile file(assets, AnimationPresets::kFile);
  AnimationPresets::load(file);
  ASSERT_TRUE(file.ok()) << file.fault();
}

}  // namespace

TEST(SharedAnimationStates, AreThePresetsOwnForEachHome) {
  loadPresets(shippedAssets());
  const Vec3 home{3, -2, 0}, elsewhere{-1, 4, 0};
  for (const char* preset : {"TargetComeDrop", "HomePlay", "PanelShow"}) {
    SCOPED_TRACE(preset);
    auto shared = AnimationPresets::shared(preset, home);
    expectSameKeys(*shared, AnimationPresets::state(preset, home));
    // Compares the returned handles, not the keys, so an equal but newly built state would fail
    // here.
    EXPECT_EQ(AnimationPresets::shared(preset, home), shared) << "asked again, the same state";
    expectSameKeys(*AnimationPresets::shared(preset, elsewhere), AnimationPresets::state(preset, elsewhere));
  }
  // A position written from home differs with the home.
  EXPECT_NE(AnimationPresets::shared("TargetComeDrop", home)->tracks()[0].keys()[0].value,
            AnimationPresets::shared("TargetComeDrop", elsewhere)->tracks()[0].keys()[0].value);
}

TEST(SharedAnimationStates, ComeAfreshFromAFileReadAgain) {
  loadPresets(shippedAssets());
  // Held across both loads below: a state already handed out must stay readable and unchanged when
  // the file is read again.
  auto before = AnimationPresets::shared("HomePlay");

  testing_support::TempFolder assets;
  nlohmann::json presets;
  std::ifstream(shippedAssets() / AnimationPresets::kFile) >> presets;
  // A key is written as its time and then its value, so this replaces the value of the second key.
  // 1.5 is exact in a float, which lets the check below compare with equality.
  presets["HomePlay"]["tracks"][0]["keys"][1][1] = {1.5, 1.5, 1};
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // it is loaded.
  std::ofstream(assets.file(AnimationPresets::kFile)) << presets.dump();
  loadPresets(assets.path());
  auto after = AnimationPresets::shared("HomePlay");
  EXPECT_EQ(after->tracks()[0].keys()[1].value[0], 1.5f);
  EXPECT_NE(before->tracks()[0].keys()[1].value[0], 1.5f);

  loadPresets(shippedAssets());
  expectSameKeys(*AnimationPresets::shared("HomePlay"), *before);
}
