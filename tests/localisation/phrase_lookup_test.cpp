// The phrase tables that every load of the game shares: built from the rows in use, rebuilt
// when the rows are replaced, and whole for whoever took them before.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include "localisation/PhraseTable.h"
#include "services/ContentFile.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace {

// Reads the five language files of `assets` into the rows in use.
void loadRowsFrom(const std::string& assets) {
  std::array<ContentFile, kLanguageFiles.size()> files = {
      ContentFile(assets, kLanguageFiles[0]), ContentFile(assets, kLanguageFiles[1]),
      ContentFile(assets, kLanguageFiles[2]), ContentFile(assets, kLanguageFiles[3]),
      ContentFile(assets, kLanguageFiles[4])};
  loadPhraseRows({&files[0], &files[1], &files[2], &files[3], &files[4]});
  for (const ContentFile& file : files) ASSERT_TRUE(file.ok()) << file.fault();
}

// The shipped rows come back after each case, for the tests that follow in this program.
class PhraseLookupTest : public ::testing::Test {
 protected:
  void TearDown() override { loadRowsFrom(testing_support::shippedAssets().string()); }
};

TEST_F(PhraseLookupTest, TablesFollowReplacedRowsAndEarlierCopiesStayWhole) {
  loadRowsFrom(testing_support::shippedAssets().string());
  const std::array<PhraseLookup, 5> shipped = phraseLookups();
  ASSERT_NE(shipped[1].find("use"), nullptr);
  EXPECT_EQ(shipped[1].at("use"), "использовать");

  testing_support::TempFolder assets;
  std::filesystem::create_directories(assets.file("languages"));
  const std::array<const char*, 5> phrases = {"Bonjour", "Privet", "Hola", "Konnichiwa", "Halo"};
  for (size_t language = 0; language < kLanguageFiles.size(); ++language)
    std::ofstream(assets.file(kLanguageFiles[language])) << R"({"hello": ")" << phrases[language] << "\"}";
  loadRowsFrom(assets.path());

  const std::array<PhraseLookup, 5>& replaced = phraseLookups();
  for (size_t language = 0; language < phrases.size(); ++language) {
    ASSERT_NE(replaced[language].find("hello"), nullptr) << language;
    EXPECT_EQ(*replaced[language].find("hello"), phrases[language]);
    EXPECT_EQ(replaced[language].find("use"), nullptr) << language;
  }
  // Taken before the rows changed: still the shipped phrases, read from its own copies.
  EXPECT_EQ(shipped[1].at("use"), "использовать");
  EXPECT_EQ(shipped[0].find("hello"), nullptr);
}

TEST_F(PhraseLookupTest, AnEmptyTableFindsNothingAndAtSaysWhichKey) {
  const PhraseLookup none;
  EXPECT_EQ(none.find("play"), nullptr);
  try {
    (void)none.at("play");
    ADD_FAILURE() << "at() on a missing key must throw";
  } catch (const std::out_of_range& missing) {
    EXPECT_NE(std::string(missing.what()).find("\"play\""), std::string::npos) << missing.what();
  }
}

}  // namespace
