// The content files shipped in assets/ hold to their rules: the stage table's 400 entries within
// the bounds of the level design, every language with every caption key, every knife with its
// sprite, every particle preset with its sprite, every animation preset a state that moves and
// ends or loops, and every loading tip and mission caption translated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/anim/State.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/StageTable.h"
#include "layout/AnimationPresets.h"
#include "layout/GameContent.h"
#include "layout/ParticlePresets.h"
#include "localisation/PhraseTable.h"
#include "missions/MissionCaptions.h"
#include "screens/LoadingTips.h"
#include "shop/KnifeCatalogue.h"
#include "support/ShippedAssets.h"

namespace {

using testing_support::shippedAssets;

// Loads the content once for the whole suite, as the tests only read it. The loader returns its
// complaint as text, and an empty one means success.
class ShippedContent : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(tarvelo::loadGameContent(shippedAssets()), ""); }
};

// Gives a file's raw JSON, to be held against what the loader made of it. Parsing throws when the
// file is missing or malformed, which fails the calling test.
nlohmann::json readShipped(const std::string& relative) {
  std::ifstream stream(shippedAssets() / relative);
  return nlohmann::json::parse(stream);
}

}  // namespace

TEST_F(ShippedContent, EveryStageHasFourPhasesWithinTheBoundsOfTheLevelDesign) {
  const nlohmann::json stages = readShipped(StageTable::kFile);
  EXPECT_EQ(stages.at("stages").size(), 100u);
  for (int stage = 1; stage <= 100; ++stage)
    for (int phase = 0; phase < 4; ++phase) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " phase " + std::to_string(phase));
      const StageEntry* entry = StageTable::find(stage, phase);
      // An ASSERT, because the entry is read through this pointer straight after; the first
      // missing entry ends the test.
      ASSERT_NE(entry, nullptr);
      EXPECT_GE(entry->knives, 4);
      EXPECT_LE(entry->knives, 8);
      EXPECT_GE(entry->stuckDraws, 0);
      EXPECT_LE(entry->stuckDraws, 6);
      EXPECT_GE(entry->appleDraws, 1);
      EXPECT_LE(entry->appleDraws, 5);
      // The sign of an action does not count towards its piece, and 0 stands for no action. So 1
      // and 3 pass, while 2 and -2 both insert 2 and the second insert reports a duplicate.
      std::set<int> pieces;
      for (int action : entry->obstacleActions) {
        if (action == 0) continue;
        EXPECT_LE(std::abs(action), 3);
        EXPECT_TRUE(pieces.insert(std::abs(action)).second) << "two actions on piece " << std::abs(action);
      }
    }
  // Stages count from 1 and phases from 0, so 101 and 4 are the first values past each end. The
  // lookup must answer null there.
  EXPECT_EQ(StageTable::find(101, 0), nullptr);
  EXPECT_EQ(StageTable::find(1, 4), nullptr);
  // The first and the last entry as the level design has them.
  const StageEntry* first = StageTable::find(1, 0);
  EXPECT_EQ(first->knives, 7);
  EXPECT_EQ(first->appleDraws, 3);
  const StageEntry* last = StageTable::find(100, 3);
  EXPECT_EQ(last->knives, 6);
  EXPECT_EQ(last->obstacleActions, (std::array<int, 2>{1, 3}));
}

TEST_F(ShippedContent, EveryLanguageFileHoldsEveryCaptionKey) {
  // The union of the keys of all files. Comparing each file with it needs no reference language:
  // if one file holds a and b and another only a, the union is both and the second file fails.
  std::set<std::string> keys;
  std::vector<std::set<std::string>> perFile;
  for (const char* file : kLanguageFiles) {
    std::set<std::string> own;
    const nlohmann::json phrases = readShipped(file);
    for (const auto& [key, phrase] : phrases.items()) {
      own.insert(key);
      EXPECT_FALSE(phrase.get<std::string>().empty()) << file << " " << key;
    }
    keys.insert(own.begin(), own.end());
    perFile.push_back(own);
  }
  for (size_t language = 0; language < perFile.size(); ++language)
    EXPECT_EQ(perFile[language], keys) << kLanguageFiles[language];
  // The merged table has one row for each distinct key, so a key lost or doubled in loading shows
  // here.
  EXPECT_EQ(phraseRows().size(), keys.size());
  // Languages are numbered from 1 in this call, whereas the list of files is indexed from 0.
  EXPECT_EQ(phraseFor("Paused", 1), "Pause");
  EXPECT_EQ(phraseFor("Tap to throw", 4), "タップして投げよう");
}

TEST_F(ShippedContent, EveryKnifeHasItsSpriteAndTheFreeKnivesHaveNoPrice) {
  const std::vector<CatalogueKnife>& knives = KnifeCatalogue::knives();
  ASSERT_EQ(knives.size(), 16u);
  // Starting from 0 makes the first knife with an unlock key cost something. The comparison is
  // strict, so two such knives at the same price fail as well.
  int lastPrice = 0;
  for (const CatalogueKnife& knife : knives) {
    EXPECT_TRUE(std::filesystem::is_regular_file(shippedAssets() / "sprites" / (knife.sprite + ".svg"))) << knife.sprite;
    // An empty unlock key marks a free knife. It is skipped before the price check, so it may
    // stand anywhere in the list without breaking the rising order.
    if (knife.unlockKey.empty()) continue;
    // Bought cheapest first; the unlock key is the stored key named after the knife.
    EXPECT_GT(knife.price, lastPrice) << knife.sprite;
    lastPrice = knife.price;
    // The part after the underscore carries over: Knife_16 must have the key KnifeUnlock_16.
    EXPECT_EQ(knife.unlockKey, "KnifeUnlock_" + knife.sprite.substr(knife.sprite.find('_') + 1));
  }
  for (const char* free : {"Knife_13", "Knife_2", "Knife_11"}) {
    const CatalogueKnife* knife = KnifeCatalogue::find(free);
    ASSERT_NE(knife, nullptr) << free;
    EXPECT_TRUE(knife->unlockKey.empty()) << free;
  }
  EXPECT_EQ(KnifeCatalogue::find("Knife_16")->price, 500);
}

TEST_F(ShippedContent, EveryLoadingTipIsTranslatedIntoEveryLanguage) {
  ASSERT_FALSE(LoadingTips::tips().empty());
  // The tip itself is the phrase key. Getting the key back counts as untranslated, so even
  // language 1 needs wording that differs from it.
  for (const std::string& tip : LoadingTips::tips())
    for (int language = 1; language <= 5; ++language)
      EXPECT_NE(phraseFor(tip, language), tip) << "language " << language << ": " << tip;
}

TEST_F(ShippedContent, EveryMissionTitleAndTaskIsTranslatedIntoEveryLanguage) {
  const std::vector<MissionCaption>& missions = MissionCaptions::missions();
  // Ends the test on a wrong count, which also keeps the access to the first mission within the
  // list.
  ASSERT_EQ(missions.size(), 3u);
  EXPECT_EQ(missions[0].title, "Mission 1: Warm-up");
  for (const MissionCaption& mission : missions) {
    // A copy, so that adding the title leaves the shared mission's own task list as it was.
    std::vector<std::string> captions = mission.tasks;
    captions.push_back(mission.title);
    for (const std::string& caption : captions)
      for (int language = 1; language <= 5; ++language)
        EXPECT_NE(phraseFor(caption, language), caption) << "language " << language << ": " << caption;
  }
}

TEST_F(ShippedContent, EveryParticlePresetBurstsSomethingVisible) {
  for (const char* name : {"HitEffect", "Juice", "WinParticles", "LoseParticles"}) {
    SCOPED_TRACE(name);
    engine::ParticleSystem burst;
    // Overwritten before the preset is applied, so that the sprite checked at the end is one the
    // preset set and not a default of the particle system.
    burst.sprite = "";
    ParticlePresets::apply(name, burst);
    EXPECT_GT(burst.count, 0);
    EXPECT_GT(burst.lifetime.min, 0);
    // A particle may grow from nothing or shrink to nothing, so only the sum has to be above 0.
    EXPECT_GT(burst.startSize + burst.endSize, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(shippedAssets() / "sprites" / (burst.sprite + ".svg")));
  }
}

// Each preset becomes a state that moves something: its tracks start at 0 and it lasts a moment;
// a looping one ends each track where it began (a rotation a whole number of turns on), so it
// never jumps; and each position written from home passes through home.
TEST_F(ShippedContent, EveryAnimationPresetMovesAndLoopsWithoutAJump) {
  const nlohmann::json file = readShipped(AnimationPresets::kFile);
  EXPECT_EQ(file.size(), 25u);
  // The x and y of home are not 0, so a position that ignored home and stayed at the origin would
  // not pass for one that returns to it.
  const engine::Vec3 home{3, -2, 0};
  for (const auto& [name, preset] : file.items()) {
    SCOPED_TRACE(name);
    const engine::anim::State state = AnimationPresets::state(name, home);
    EXPECT_GT(state.length(), 0.0f);
    EXPECT_LE(state.length(), 12.0f);
    const nlohmann::json& tracks = preset.at("tracks");
    // A state drops a track it cannot use and only logs a warning, so the counts are compared with
    // the file. Equal counts also let the loop pair both lists by position.
    ASSERT_EQ(state.tracks().size(), tracks.size()) << "a track was left out";
    for (size_t at = 0; at < tracks.size(); ++at) {
      const engine::anim::Track& track = state.tracks()[at];
      ASSERT_GE(track.keys().size(), 2u);
      EXPECT_EQ(track.keys().front().time, 0.0f);
      // Sampled at the state's length and not at the track's last key, because a track may end
      // earlier; this is the value showing when the loop wraps.
      engine::anim::Sample first = track.sample(0), last = track.sample(state.length());
      if (state.loops()) {
        if (track.property() == engine::anim::Property::LocalRotation) {
          // A turn from 0 to -720 leaves remainder 0 and passes, while one from 0 to 350 leaves
          // 350 and would jump.
          EXPECT_EQ(std::fmod(last[0] - first[0], 360.0f), 0.0f);
        } else {
          EXPECT_EQ(first, last);
        }
      }
      if (!tracks[at].value("fromHome", false)) continue;
      bool passes = false;
      // One key exactly at home is enough, at whatever time it comes.
      for (const engine::anim::Key& key : track.keys())
        passes = passes || (key.value[0] == home.x && key.value[1] == home.y && key.value[2] == home.z);
      EXPECT_TRUE(passes) << "a move from home comes back to it";
    }
  }
}
